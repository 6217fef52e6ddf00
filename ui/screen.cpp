#include "ui/screen.h"

#include <algorithm>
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

namespace {
bool RowFirst(Screen::Point a, Screen::Point b) {
  return a.y != b.y ? a.y < b.y : a.x < b.x;
}
}  // namespace

void Screen::ShowPreview(const std::vector<Point>& pixels, Rgb colour) {
  std::vector<Point> shown;
  shown.reserve(pixels.size());
  for (Point p : pixels)
    if (Contains(p.x, p.y)) shown.push_back(p);
  std::sort(shown.begin(), shown.end(), RowFirst);
  shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
  if (shown.empty()) {
    ClearPreview();
    return;
  }
  if (shown == preview_ && colour == preview_colour_) return;
  Area bounds{shown.front().x, shown.front().y, shown.front().x, shown.back().y};
  for (Point p : shown) {
    bounds.left = std::min(bounds.left, p.x);
    bounds.right = std::max(bounds.right, p.x);
  }
  preview_ = std::move(shown);
  preview_colour_ = colour;
  preview_bounds_ = bounds;
  if (preview_listener_) preview_listener_();
}

void Screen::ClearPreview() {
  if (preview_.empty()) return;
  preview_.clear();
  preview_bounds_ = Area{};
  if (preview_listener_) preview_listener_();
}

Rgb Screen::Shown(int x, int y) const {
  if (std::binary_search(preview_.begin(), preview_.end(), Point{x, y}, RowFirst)) {
    return preview_colour_;
  }
  return Pixel(x, y);
}

}  // namespace ui
