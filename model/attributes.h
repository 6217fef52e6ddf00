// The colours a program draws in: PAPER, BORDER and INK, each as the
// Spectrum colour the BASIC writes and the palette entry the editor shows,
// and BRIGHT. The Spectrum keeps one BRIGHT for a cell's paper and ink
// alike, so the PAPER and INK rows' BRIGHT boxes are this one setting.
// FLASH, the INK row's, is what the cells later strokes touch take: 1 swaps
// their ink and paper every 16 frames. OVER is the INK row's tick: 1 while
// strokes are written with OVER 1.
#pragma once

#include <cstdint>

namespace model {

struct Attributes {
  std::int16_t PaperPalette = 7;
  std::int16_t PaperColour = 7;
  std::int16_t BorderPalette = 1;
  std::int16_t BorderColour = 1;
  std::int16_t InkPalette = 0;
  std::int16_t InkColour = 0;
  std::int16_t Bright = 1;
  std::int16_t Flash = 0;
  std::int16_t Over = 0;

  bool operator==(const Attributes&) const = default;
};

}  // namespace model
