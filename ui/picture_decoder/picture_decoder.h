// Reading picture files (JPEG, GIF, BMP, PNG) into a ui::Image, the same
// way on every front end. Built with Qt's decoders where the build has Qt;
// without it there is no decoder and nothing is read.
#pragma once

#include <optional>
#include <string>

#include "base/image.h"

namespace ui::picture {

// The most memory, in megabytes, that a decoder may take for one picture (a
// 4096 x 4096 photo; a template is 256 x 176). Bigger pictures are refused
// before they are decoded, so that a hostile file cannot exhaust memory.
inline constexpr int kMemoryLimitMb = 64;

// Whether this build can decode pictures at all.
bool DecoderAvailable();

// The picture in the file at `path`, its format found from the content
// (not the name), its transparency kept where it has any; or why there is
// none: the file cannot be read, is no picture or is cut short, would take
// more than kMemoryLimitMb (its size said), or the build has no decoder.
PictureRead Decode(const std::string& path);

// Decode's picture; nothing when it gives none.
inline std::optional<Image> DecodeFile(const std::string& path) {
  return Decode(path).picture;
}

}  // namespace ui::picture
