// The solid and the two shade fills, run row by row on the press: from the
// seed row downwards on the screen, then upwards from the row above it.
// After every row the host pauses (pending events run there, so STOP, the
// timers and the other buttons work during a long fill).
#pragma once

#include <optional>

#include "draw/gesture.h"
#include "draw/host.h"
#include "model/drawing.h"

namespace draw {

class FillTool {
 public:
  explicit FillTool(Gesture& gesture) : gesture_(gesture) {}

  // `step`: the painted columns are those with x divisible by it (1 solid,
  // 2 dark shade, 3 light shade). Gives how the fill ended; after kGone the
  // drawing and the tool are gone too, and nothing of them may be touched.
  Pause Press(model::Drawing& drawing, Host& host, float x, float y, int step);

 private:
  struct Run;
  Pause Part(model::Drawing& drawing, Host& host, Run& run, bool lower);
  void Row(model::Drawing& drawing, Run& run, int y, bool lower);
  void WriteSolidRow(model::Drawing& drawing, const Run& run, int y, bool lower);
  void WriteShadeRow(model::Drawing& drawing, const Run& run, int y);
  void AppendSegment(model::Drawing& drawing, const std::string& starting_a_line,
                     const std::string& continuing);
  void StartLine(model::Drawing& drawing, const std::string& segment);
  void ContinueLine(model::Drawing& drawing, const std::string& segment);
  void StartContinuationLine(model::Drawing& drawing);
  static int SegmentsOnLastLine(model::Drawing& drawing);

  Gesture& gesture_;
};

}  // namespace draw
