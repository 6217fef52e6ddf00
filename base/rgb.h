// A screen colour as red, green and blue intensities 0-255.
#pragma once

#include <cstdint>

namespace ui {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;

  friend constexpr bool operator==(Rgb, Rgb) = default;
};

}  // namespace ui
