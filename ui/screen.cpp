#include "ui/screen.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace ui {

namespace {
std::size_t Index(int x, int y) {
  return static_cast<std::size_t>(y) * Screen::kWidth + x;
}
}  // namespace

Screen::Screen() : pixels_(static_cast<std::size_t>(kWidth) * kHeight, background_) {}

Rgb Screen::Pixel(int x, int y) const {
  return Contains(x, y) ? pixels_[Index(x, y)] : Rgb{};
}

void Screen::SetPixel(int x, int y, Rgb colour) {
  if (!Contains(x, y)) return;
  Put(x, y, colour);
  Changed();
}

void Screen::Put(int x, int y, Rgb colour) {
  if (Contains(x, y)) pixels_[Index(x, y)] = colour;
}

void Screen::HorizontalRun(int x1, int x2, int y, Rgb colour) {
  if (y < 0 || y >= kHeight) return;
  for (int x = std::max(x1, 0); x <= std::min(x2, kWidth - 1); ++x) pixels_[Index(x, y)] = colour;
}

void Screen::DrawLine(int x1, int y1, int x2, int y2) {
  DrawLine(x1, y1, x2, y2, drawing_colour_);
}

void Screen::DrawLine(int x1, int y1, int x2, int y2, Rgb colour) {
  // Bresenham, both end points included.
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int step_x = x1 < x2 ? 1 : -1;
  const int step_y = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    Put(x1, y1, colour);
    if (x1 == x2 && y1 == y2) break;
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x1 += step_x;
    }
    if (twice <= dx) {
      error += dx;
      y1 += step_y;
    }
  }
  Changed();
}

void Screen::DrawBox(int x1, int y1, int x2, int y2) {
  const int left = std::min(x1, x2), right = std::max(x1, x2);
  const int top = std::min(y1, y2), bottom = std::max(y1, y2);
  if (fill_style_ == FillStyle::Solid) {
    for (int y = top + 1; y < bottom; ++y) HorizontalRun(left + 1, right - 1, y, fill_colour_);
  }
  HorizontalRun(left, right, top, drawing_colour_);
  HorizontalRun(left, right, bottom, drawing_colour_);
  for (int y = top; y <= bottom; ++y) {
    Put(left, y, drawing_colour_);
    Put(right, y, drawing_colour_);
  }
  Changed();
}

namespace {

// Runs `visit(dx, dy)` for the points of one octant of the midpoint circle of
// radius r, from (r, 0) until dx < dy.
template <class Visit>
void MidpointOctant(int r, Visit visit) {
  int x = r, y = 0, error = 1 - r;
  while (x >= y) {
    visit(x, y);
    ++y;
    if (error < 0) {
      error += 2 * y + 1;
    } else {
      --x;
      error += 2 * (y - x) + 1;
    }
  }
}

}  // namespace

void Screen::DrawCircle(int cx, int cy, int r) {
  if (r < 0) return;
  // For every row the outline's half width, so that a solid fill covers the
  // run between the outline points.
  std::vector<int> half_width(static_cast<std::size_t>(r) + 1, 0);
  MidpointOctant(r, [&](int x, int y) {
    half_width[y] = std::max(half_width[y], x);
    half_width[x] = std::max(half_width[x], y);
  });
  if (fill_style_ == FillStyle::Solid) {
    for (int row = -r; row <= r; ++row) {
      const int w = half_width[std::abs(row)];
      HorizontalRun(cx - w + 1, cx + w - 1, cy + row, fill_colour_);
    }
  }
  MidpointOctant(r, [&](int x, int y) {
    for (auto [px, py] :
         {std::pair{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}}) {
      Put(cx + px, cy + py, drawing_colour_);
    }
  });
  Changed();
}

void Screen::SetBackground(Rgb colour) {
  background_ = colour;
  Erase();
}

void Screen::SetTemplate(Image picture) {
  template_ = std::move(picture);
  Erase();
}

void Screen::ClearTemplate() {
  template_.reset();
  Erase();
}

void Screen::Erase() {
  std::fill(pixels_.begin(), pixels_.end(), background_);
  if (template_) {
    const int w = std::min(template_->width, kWidth), h = std::min(template_->height, kHeight);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) pixels_[Index(x, y)] = template_->At(x, y);
    }
  }
  Changed();
}

void Screen::Changed() const {
  if (listener_) listener_();
}

}  // namespace ui
