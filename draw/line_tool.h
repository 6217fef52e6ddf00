// LINE: a straight line from the press to the release, written as a PLOT
// and a DRAW; up to nine of them share a line of the listing.
#pragma once

#include "draw/gesture.h"
#include "draw/host.h"
#include "draw/preview.h"
#include "model/drawing.h"

namespace draw {

class LineTool {
 public:
  explicit LineTool(Gesture& gesture) : gesture_(gesture) {}

  void Press(float x, float y);
  // A release with either end off the screen draws nothing: the Spectrum
  // could not draw it.
  void Release(model::Drawing& drawing, Host& host, float x, float y);
  // What the release at (x, y) would draw; nothing changes.
  Preview PreviewAt(const model::Drawing& drawing, float x, float y) const;

 private:
  void Write(model::Drawing& drawing, Host& host, float x, float y);

  Gesture& gesture_;
};

}  // namespace draw
