// BOX, from its top-left to its bottom-right corner, and CIRCLE, from its
// centre out to the radius; a circle the Spectrum would leave its screen
// with is refused.
#pragma once

#include "draw/gesture.h"
#include "draw/host.h"
#include "model/drawing.h"

namespace draw {

class BoxTool {
 public:
  explicit BoxTool(Gesture& gesture) : gesture_(gesture) {}
  void Press(model::Drawing& drawing, float x, float y);
  // A box dragged the wrong way is explained instead of drawn.
  void Release(model::Drawing& drawing, Host& host, float x, float y);

 private:
  Gesture& gesture_;
};

class CircleTool {
 public:
  explicit CircleTool(Gesture& gesture) : gesture_(gesture) {}
  void Press(model::Drawing& drawing, float x, float y);
  void Release(model::Drawing& drawing, Host& host, float x, float y);

 private:
  Gesture& gesture_;
};

// Whether the Spectrum's CIRCLE draws this circle (Spectrum coordinates)
// without stopping: every pixel its steps set lies on its screen.
bool SpectrumDrawsCircle(float x, float y, float radius);

}  // namespace draw
