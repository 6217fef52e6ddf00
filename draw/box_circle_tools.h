// BOX, from its top-left to its bottom-right corner, and CIRCLE, from its
// centre out to the radius; a circle the Spectrum would leave its screen
// with is refused.
#pragma once

#include "draw/gesture.h"
#include "draw/host.h"
#include "draw/preview.h"
#include "model/drawing.h"

namespace draw {

class BoxTool {
 public:
  explicit BoxTool(Gesture& gesture) : gesture_(gesture) {}
  void Press(model::Drawing& drawing, float x, float y);
  // A box dragged the wrong way is explained instead of drawn.
  void Release(model::Drawing& drawing, Host& host, float x, float y);
  // What the release at (x, y) would draw (nothing for a box dragged the
  // wrong way); nothing changes.
  Preview PreviewAt(const model::Drawing& drawing, float x, float y) const;

 private:
  Gesture& gesture_;
};

class CircleTool {
 public:
  explicit CircleTool(Gesture& gesture) : gesture_(gesture) {}
  void Press(model::Drawing& drawing, float x, float y);
  void Release(model::Drawing& drawing, Host& host, float x, float y);
  // What the release at (x, y) would draw; a circle it would refuse comes
  // refused, with the pixels of it that lie on the screen. Nothing changes.
  Preview PreviewAt(const model::Drawing& drawing, float x, float y) const;

 private:
  // The radius of the circle whose edge was dragged to x.
  float Radius(float x) const;
  // The outline the release paints, with the centre at the press.
  void DrawOutline(model::Canvas& canvas, float radius, ui::Rgb colour) const;

  Gesture& gesture_;
};

// Whether the Spectrum's CIRCLE draws this circle (Spectrum coordinates)
// without stopping: every pixel its steps set lies on its screen.
bool SpectrumDrawsCircle(float x, float y, float radius);

}  // namespace draw
