// The cells of the UDG grid: 8 rows of 8 buttons named by row (1 top to 8
// bottom) and bit value (128 left to 1 right), f1_128 .. f8_1. A cell's
// state is its button's face: black is set, anything else clear.
#pragma once

#include <array>
#include <string>

#include "base/rgb.h"
#include "colours/palette.h"

namespace udg {

inline constexpr int kRows = 8;
inline constexpr std::array<int, 8> kBitValues{128, 64, 32, 16, 8, 4, 2, 1};

// "f" + row + "_" + bit value.
inline std::string CellName(int row, int bit_value) {
  return "f" + std::to_string(row) + "_" + std::to_string(bit_value);
}

inline ui::Rgb ClearFace() {
  return colours::DisplayPalette(15);  // white
}
inline ui::Rgb SetFace() {
  return colours::DisplayPalette(0);  // black
}

}  // namespace udg
