// DRAW, connected lines: each stroke goes on from where the chain's last
// written stroke ended, on the screen as in the BASIC; the red "x" (or
// another mode) finishes the chain.
#pragma once

#include "draw/gesture.h"
#include "draw/host.h"
#include "draw/preview.h"
#include "model/drawing.h"

namespace draw {

class ChainTool {
 public:
  explicit ChainTool(Gesture& gesture) : gesture_(gesture) {}

  void Press(float x, float y);
  // A stroke with an end off the screen is neither painted nor written; the
  // chain stays where it was.
  void Release(model::Drawing& drawing, Host& host, float x, float y);
  // What the release at (x, y) would draw; nothing changes.
  Preview PreviewAt(const model::Drawing& drawing, float x, float y) const;
  // Ends the open chain; the next line takes the next number.
  static void Finish(model::Drawing& drawing);

 private:
  void Write(model::Drawing& drawing, Host& host, float x, float y);

  Gesture& gesture_;
};

}  // namespace draw
