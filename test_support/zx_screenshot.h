// zx-run's screenshot (--png): the 256 x 192 display as Fuse shows it, read
// back as the Spectrum colour of every pixel.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace test_support {

inline constexpr int kScreenshotWidth = 256;
inline constexpr int kScreenshotHeight = 192;

// A Spectrum colour: 0-7 and its BRIGHT (0 for black, which BRIGHT leaves
// black).
struct SpectrumColour {
  int colour = 0;
  int bright = 0;
  friend bool operator==(SpectrumColour, SpectrumColour) = default;
};

// The Spectrum colour of a screenshot pixel: Fuse shows normal colours at
// about 0xC0 and bright ones at about 0xFF.
SpectrumColour ScreenshotColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

// The colours of the screenshot in the PNG file `png`, 256 x 192 row by row
// from the top-left; nothing when it cannot be read (ImageMagick's convert,
// which zx-run needs too, decodes it) or is not of that size.
std::optional<std::vector<SpectrumColour>> ReadScreenshot(const std::string& png);

}  // namespace test_support
