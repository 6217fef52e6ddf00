// The simulated Spectrum screen as the window shows it: a frame of 256 x 176
// colours on a paper colour. The document's canvas (model/canvas.h) is the
// picture; the window's binding writes it into this frame, and the Qt widget
// paints the frame. Toolkit-free.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <vector>

#include "base/rgb.h"

namespace ui {

class Screen {
 public:
  static constexpr int kWidth = 256;
  static constexpr int kHeight = 176;

  Screen();

  static bool Contains(int x, int y) { return x >= 0 && x < kWidth && y >= 0 && y < kHeight; }

  // Zoom: the widget shows every screen pixel as a block of factor x factor
  // widget pixels, for a whole factor kMinZoom..kMaxZoom. A pointer at widget
  // pixel p (either axis, from the widget's top-left corner) lies on screen
  // pixel floor(p / factor), also outside the screen while a button is held.
  static constexpr int kMinZoom = 1;
  static constexpr int kMaxZoom = 4;
  static constexpr int kDefaultZoom = 2;
  static int ClampZoom(int factor) { return std::clamp(factor, kMinZoom, kMaxZoom); }
  static int FromWidget(double widget_pixel, int factor) {
    return static_cast<int>(std::floor(widget_pixel / ClampZoom(factor)));
  }
  // The largest factor at which the screen fits a room of this many widget
  // pixels; kMinZoom when even that does not fit.
  static int FittingZoom(int room_width, int room_height) {
    int factor = kMaxZoom;
    while (factor > kMinZoom && (kWidth * factor > room_width || kHeight * factor > room_height))
      --factor;
    return factor;
  }

  Rgb Pixel(int x, int y) const;  // black outside the screen
  Rgb Background() const { return background_; }

  // Shows a whole frame of kWidth x kHeight colours, row by row, on
  // `background` as its paper; a frame of another size is refused (nothing
  // changes). The listener hears of it once.
  void ShowFrame(const std::vector<Rgb>& pixels, Rgb background);

  // Called after every change of what the screen shows.
  void SetChangeListener(std::function<void()> listener) { listener_ = std::move(listener); }

  const std::vector<Rgb>& Pixels() const { return pixels_; }  // row by row

  // The preview layer: the figure a drag would draw, shown in one colour
  // above the frame and never part of it (Pixels() and a new frame leave it
  // as it is). A new preview replaces the old one; positions off the screen
  // are dropped, and a position given twice is one pixel. The preview
  // listener hears of every change of the layer, and only of those.
  struct Point {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(Point, Point) = default;
  };
  // The smallest rectangle holding the preview's pixels, both ends
  // included; empty (right < left) when there is no preview.
  struct Area {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool Empty() const { return right < left; }
    friend constexpr bool operator==(Area, Area) = default;
  };
  void ShowPreview(const std::vector<Point>& pixels, Rgb colour);
  void ClearPreview();
  bool HasPreview() const { return !preview_.empty(); }
  // Row by row, each once.
  const std::vector<Point>& PreviewPixels() const { return preview_; }
  Rgb PreviewColour() const { return preview_colour_; }
  Area PreviewBounds() const { return preview_bounds_; }
  // What the window shows at the pixel: the preview's colour where it has
  // a pixel, else the frame's.
  Rgb Shown(int x, int y) const;
  void SetPreviewListener(std::function<void()> listener) {
    preview_listener_ = std::move(listener);
  }

 private:
  Rgb background_{255, 255, 255};  // declared first: pixels_ starts in it
  std::vector<Rgb> pixels_;
  std::function<void()> listener_;

  std::vector<Point> preview_;  // sorted row by row, then by column
  Rgb preview_colour_{};
  Area preview_bounds_{};
  std::function<void()> preview_listener_;
};

}  // namespace ui
