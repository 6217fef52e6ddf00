// A picture held in memory: width x height colours, row by row from the top-left.
#pragma once

#include <cstddef>
#include <vector>

#include "ui/rgb.h"

namespace ui {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;  // width * height entries

  bool Empty() const { return width <= 0 || height <= 0; }
  Rgb At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  friend bool operator==(const Image&, const Image&) = default;
};

// A picture of the given size in one colour.
inline Image SolidImage(int width, int height, Rgb colour) {
  return Image{width, height, std::vector<Rgb>(static_cast<std::size_t>(width) * height, colour)};
}

}  // namespace ui
