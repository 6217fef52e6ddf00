// The Spectrum's display file as the editor shows it.
#pragma once

#include <cstdint>
#include <span>

#include "base/image.h"
#include "spectrum/machine.h"

namespace spectrum {

inline constexpr int kDisplayWidth = 256;
inline constexpr int kDisplayHeight = 192;

// The colours of a display file (6912 bytes: the bitmap in the Spectrum's
// order of rows, then one attribute an 8 x 8 cell), 256 x 192 pixels from
// the top-left, in the editor's display palette: each pixel its cell's INK
// when set, else its PAPER, bright with the cell's BRIGHT (black stays
// black). FLASH shows its first phase, as the attribute says, or its second,
// a flashing cell's INK and PAPER swapped, as the Spectrum shows it every
// other 16 frames.
ui::Image DisplayImage(std::span<const std::uint8_t, kDisplayBytes> display,
                       bool flash_second_phase = false);

// The offset in the display file of the byte holding pixels x to x + 7 of
// row y (0 the top; x a multiple of 8).
constexpr int BitmapOffset(int x, int y) {
  return ((y & 0xC0) << 5) | ((y & 0x07) << 8) | ((y & 0x38) << 2) | (x >> 3);
}

}  // namespace spectrum
