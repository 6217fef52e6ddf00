// The cells of the UDG grid: 8 rows of 8 buttons named by row (1 top to 8
// bottom) and bit value (128 left to 1 right), f1_128 .. f8_1. A cell's
// state is its button's face: black is set, anything else clear.
#pragma once

#include <array>
#include <string>

#include "base/rgb.h"
#include "model/palette.h"

namespace udg {

inline constexpr int kRows = 8;
inline constexpr std::array<int, 8> kBitValues{128, 64, 32, 16, 8, 4, 2, 1};

// The grid the cells are declared in (ui::ControlSpec::group), row by row,
// each in its column 0 (bit 128) to 7 (bit 1).
inline constexpr char kCellsGroup[] = "UdgCells";

// "f" + row + "_" + bit value.
inline std::string CellName(int row, int bit_value) {
  return "f" + std::to_string(row) + "_" + std::to_string(bit_value);
}

inline ui::Rgb ClearFace() {
  return model::DisplayPalette(15);  // white
}
inline ui::Rgb SetFace() {
  return model::DisplayPalette(0);  // black
}

}  // namespace udg
