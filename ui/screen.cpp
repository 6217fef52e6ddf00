#include "ui/screen.h"

#include <algorithm>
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
  SpectrumPen pen = PenIn(colour);
  pen.Plot(x1, SpectrumRow(y1));
  pen.Draw(x2 - x1, y1 - y2);
  Changed();
}

void Screen::DrawLineWithoutStart(int x1, int y1, int x2, int y2, Rgb colour) {
  SpectrumPen pen = PenIn(colour);
  pen.MoveTo(x1, SpectrumRow(y1));
  pen.Draw(x2 - x1, y1 - y2);
  Changed();
}

void Screen::DrawBox(int x1, int y1, int x2, int y2) {
  const int left = std::min(x1, x2), right = std::max(x1, x2);
  const int top = std::min(y1, y2), bottom = std::max(y1, y2);
  if (fill_style_ == FillStyle::Solid) {
    for (int y = top + 1; y < bottom; ++y) HorizontalRun(left + 1, right - 1, y, fill_colour_);
  }
  // From the top-left corner down, right, up and left, as the BOX statement goes.
  SpectrumPen pen = PenIn(drawing_colour_);
  pen.Plot(left, SpectrumRow(top));
  pen.Draw(0, top - bottom);
  pen.Draw(right - left, 0);
  pen.Draw(0, bottom - top);
  pen.Draw(left - right, 0);
  Changed();
}

void Screen::DrawCircle(int cx, int cy, int r) {
  PenIn(drawing_colour_).Circle(cx, SpectrumRow(cy), r);
  Changed();
}

SpectrumPen Screen::PenIn(Rgb colour) {
  return SpectrumPen([this, colour](int x, int y) { Put(x, SpectrumRow(y), colour); },
                     SpectrumPen::Area{0, 0, kWidth - 1, kHeight - 1});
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
  ++erasures_;
  std::fill(pixels_.begin(), pixels_.end(), background_);
  if (template_) {
    const int w = std::min(template_->width, kWidth), h = std::min(template_->height, kHeight);
    for (int y = 0; y < h; ++y) {
      // Where the picture is transparent, the background shows through.
      for (int x = 0; x < w; ++x) {
        pixels_[Index(x, y)] = Over(template_->At(x, y), template_->AlphaAt(x, y), background_);
      }
    }
  }
  Changed();
}

void Screen::ShowFrame(const std::vector<Rgb>& pixels, Rgb background) {
  if (pixels.size() == pixels_.size()) pixels_ = pixels;
  background_ = background;
  Changed();
}

void Screen::Changed() const {
  if (listener_) listener_();
}

}  // namespace ui
