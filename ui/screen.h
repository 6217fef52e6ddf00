// The simulated Spectrum screen: 256 x 176 colour pixels with a template
// picture underneath the drawing. Toolkit-free; the Qt widget only paints it.
//
// What a pixel shows: the background colour, covered by the template picture
// from the top-left corner where there is one (blended with the background
// where the picture is transparent), covered by whatever was drawn.
// Erasing (a new background colour, a new or removed template) leaves the
// background and the template and drops every stroke. Coordinates outside
// the screen are legal; what falls outside is not drawn.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "ui/image.h"
#include "ui/rgb.h"
#include "ui/spectrum_pen.h"

namespace ui {

enum class FillStyle { Solid, Transparent };

class Screen {
 public:
  static constexpr int kWidth = 256;
  static constexpr int kHeight = 176;

  Screen();

  static bool Contains(int x, int y) { return x >= 0 && x < kWidth && y >= 0 && y < kHeight; }

  Rgb Pixel(int x, int y) const;  // black outside the screen
  void SetPixel(int x, int y, Rgb colour);

  // The line, box and circle set the pixels that the Spectrum's PLOT, DRAW
  // and CIRCLE set for the same figure (see ui/spectrum_pen.h), in screen
  // positions: the line as PLOT x1,y1: DRAW x2-x1,y1-y2 (both end points
  // included), the box's outline as a PLOT of its top-left corner and four
  // DRAWs, the circle as CIRCLE's outline. A Spectrum row is 175 - y.
  void DrawLine(int x1, int y1, int x2, int y2);
  void DrawLine(int x1, int y1, int x2, int y2, Rgb colour);
  // DRAW x2-x1,y1-y2 with the pen already at (x1, y1): the line without its
  // start point, which is left as it is.
  void DrawLineWithoutStart(int x1, int y1, int x2, int y2, Rgb colour);
  // The rectangle with these corners: outline in the drawing colour, inside
  // in the fill colour when the fill style is solid.
  void DrawBox(int x1, int y1, int x2, int y2);
  // The circle of radius r around (cx, cy): its outline only, in the drawing
  // colour (the Spectrum's CIRCLE fills nothing).
  void DrawCircle(int cx, int cy, int r);

  // Between screen rows (y downwards) and Spectrum rows (y upwards).
  static constexpr int SpectrumRow(int y) { return kHeight - 1 - y; }

  Rgb DrawingColour() const { return drawing_colour_; }
  void SetDrawingColour(Rgb colour) { drawing_colour_ = colour; }
  Rgb FillColour() const { return fill_colour_; }
  void SetFillColour(Rgb colour) { fill_colour_ = colour; }
  FillStyle Style() const { return fill_style_; }
  void SetFillStyle(FillStyle style) { fill_style_ = style; }

  Rgb Background() const { return background_; }
  void SetBackground(Rgb colour);  // erases the drawing

  const std::optional<Image>& Template() const { return template_; }
  void SetTemplate(Image picture);  // erases the drawing
  void ClearTemplate();             // erases the drawing
  void Erase();                     // background and template only
  // How many times the drawing was erased so far, whatever erased it.
  std::uint64_t Erasures() const { return erasures_; }

  // Shows a whole frame of kWidth x kHeight colours, row by row (what the
  // document's canvas shows), on `background` as its paper.
  void ShowFrame(const std::vector<Rgb>& pixels, Rgb background);

  // Called after every change of what the screen shows.
  void SetChangeListener(std::function<void()> listener) { listener_ = std::move(listener); }

  const std::vector<Rgb>& Pixels() const { return pixels_; }  // row by row

 private:
  void Put(int x, int y, Rgb colour);  // no notification
  void HorizontalRun(int x1, int x2, int y, Rgb colour);
  SpectrumPen PenIn(Rgb colour);  // a pen that sets screen pixels, unnotified
  void Changed() const;

  Rgb background_{255, 255, 255};  // declared first: pixels_ starts in it
  std::vector<Rgb> pixels_;
  std::optional<Image> template_;
  Rgb drawing_colour_{0, 0, 0};
  Rgb fill_colour_{0, 0, 0};
  FillStyle fill_style_ = FillStyle::Solid;
  std::function<void()> listener_;
  std::uint64_t erasures_ = 0;
};

}  // namespace ui
