#include "model/palette.h"

#include <array>

namespace model {

namespace {

constexpr std::array<int, 8> kSpectrumToPalette{0, 1, 4, 5, 2, 3, 6, 7};

constexpr std::array<ui::Rgb, 16> kDisplayPalette{{
    {0, 0, 0},
    {0, 0, 128},
    {0, 128, 0},
    {0, 128, 128},
    {128, 0, 0},
    {128, 0, 128},
    {128, 128, 0},
    {192, 192, 192},
    {128, 128, 128},
    {0, 0, 255},
    {0, 255, 0},
    {0, 255, 255},
    {255, 0, 0},
    {255, 0, 255},
    {255, 255, 0},
    {255, 255, 255},
}};

int Wrap(int value, int size) {
  return ((value % size) + size) % size;
}

}  // namespace

int SpectrumToPalette(int n) {
  return kSpectrumToPalette[Wrap(n, 8)];
}

ui::Rgb DisplayPalette(int p) {
  return kDisplayPalette[Wrap(p, 16)];
}

ui::Rgb ScreenColour(int p, int bright) {
  return DisplayPalette(bright != 0 && p > 0 ? p + 8 : p);
}

}  // namespace model
