// The build without Qt: no decoder, so no picture is ever read.
#include "ui/picture_decoder/picture_decoder.h"

namespace ui::picture {

bool DecoderAvailable() {
  return false;
}

PictureRead Decode(const std::string& /*path*/) {
  return {std::nullopt, PictureRead::Refusal::kNoDecoder};
}

}  // namespace ui::picture
