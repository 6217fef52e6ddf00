// Screen positions (y downwards, as the pointer reports them) against the
// Spectrum's coordinates (origin bottom-left, y upwards).
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace model {

// The Spectrum y of screen row y: 175 - y. No rounding, clamping or check.
inline float SpectrumY(float y) {
  return 175 - y;
}

// True for a position on the 256 x 176 screen.
inline bool OnScreen(float x, float y) {
  return x >= 0 && x < 256 && y >= 0 && y < 176;
}

// The window system may report fractions of a pixel; the editor works in
// whole pixels so that no fraction reaches the BASIC. A position beyond
// what a single-precision value holds is pulled in to its largest value
// (converting it as it stands would be undefined, and gives infinity here).
inline float WholePixel(double v) {
  constexpr double kFarthest = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(std::floor(v), -kFarthest, kFarthest));
}

// A whole screen position as a pixel column or row for the screen
// operations; far-off positions are pulled in so the conversion stays
// defined (they are off the screen anyway).
inline int PixelIndex(float v) {
  return static_cast<int>(std::clamp(v, -1e6f, 1e6f));
}

}  // namespace model
