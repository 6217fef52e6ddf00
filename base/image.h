// A picture held in memory: width x height colours, row by row from the
// top-left, and where the picture is partly transparent, how much each pixel
// covers what lies under it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "base/rgb.h"

namespace ui {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;  // width * height entries
  // Empty for an opaque picture; else width * height entries, from 0 (the
  // pixel lets all through) to 255 (it covers all).
  std::vector<std::uint8_t> alpha = {};

  bool Empty() const { return width <= 0 || height <= 0; }
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
  Rgb At(int x, int y) const { return pixels[Index(x, y)]; }
  std::uint8_t AlphaAt(int x, int y) const { return alpha.empty() ? 255 : alpha[Index(x, y)]; }

  friend bool operator==(const Image&, const Image&) = default;
};

// A picture file as a platform read it: the picture, or why there is none.
struct PictureRead {
  enum class Refusal {
    kNone,
    kUnreadable,   // the file could not be opened or read
    kNotAPicture,  // no picture of a format the decoder knows, or one cut short
    kTooLarge,     // decoded, it would take more memory than a decoder may
    kNoDecoder,    // this build decodes no pictures
  };
  std::optional<Image> picture;
  Refusal refusal = Refusal::kNone;
  // kTooLarge: the size the file gives, and the memory it would take decoded.
  int width = 0, height = 0;
  std::uint64_t bytes = 0;
};

// A picture of the given size in one colour.
inline Image SolidImage(int width, int height, Rgb colour) {
  return Image{width, height, std::vector<Rgb>(static_cast<std::size_t>(width) * height, colour)};
}

// `top` covering `under` by `alpha` (0-255), rounded to the nearest step.
inline Rgb Over(Rgb top, std::uint8_t alpha, Rgb under) {
  const auto mix = [alpha](int a, int b) {
    return static_cast<std::uint8_t>((a * alpha + b * (255 - alpha) + 127) / 255);
  };
  return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b)};
}

// The picture as it shows on `under`: opaque, every pixel blended.
inline Image Flattened(Image picture, Rgb under) {
  if (picture.alpha.empty()) return picture;
  for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
    picture.pixels[i] = Over(picture.pixels[i], picture.alpha[i], under);
  }
  picture.alpha = {};
  return picture;
}

}  // namespace ui
