// The build without Qt: no decoder, so no picture is ever read.
#include "ui/picture_decoder/picture_decoder.h"

namespace ui::picture {

bool DecoderAvailable() {
  return false;
}

std::optional<Image> DecodeFile(const std::string& /*path*/) {
  return std::nullopt;
}

}  // namespace ui::picture
