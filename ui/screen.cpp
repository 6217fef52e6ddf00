#include "ui/screen.h"

#include <utility>

namespace ui {

Screen::Screen() : pixels_(static_cast<std::size_t>(kWidth) * kHeight, background_) {}

Rgb Screen::Pixel(int x, int y) const {
  return Contains(x, y) ? pixels_[static_cast<std::size_t>(y) * kWidth + x] : Rgb{};
}

void Screen::ShowFrame(const std::vector<Rgb>& pixels, Rgb background) {
  if (pixels.size() != pixels_.size()) return;
  pixels_ = pixels;
  background_ = background;
  if (listener_) listener_();
}

}  // namespace ui
