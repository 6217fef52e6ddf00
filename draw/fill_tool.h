// The solid and the two shade fills, run row by row: from the seed row
// downwards on the screen, then upwards from the row above it. The press
// paints the first row; the window asks for each further row when it is
// idle, so that STOP, the timers and the other buttons work between them.
#pragma once

#include <optional>

#include "draw/gesture.h"
#include "draw/host.h"
#include "model/drawing.h"

namespace draw {

class FillTool {
 public:
  explicit FillTool(Gesture& gesture) : gesture_(gesture) {}

  // Starts a fill at (x, y) and paints its first row. `step`: the painted
  // columns are those with x divisible by it (1 solid, 2 dark shade, 3 light
  // shade). Gives whether rows are left (Running()).
  bool Press(model::Drawing& drawing, Host& host, float x, float y, int step);
  // The next row of the fill under way; false once it has no more rows. A
  // STOP asked for since the last row (FillStopRequested) ends it instead.
  // A fill that ends by running out of rows shows the listing's end.
  bool NextRow(model::Drawing& drawing, Host& host);
  // Ends the fill under way after the row it painted last.
  void End() { run_.reset(); }
  bool Running() const { return run_.has_value(); }

 private:
  struct Run {
    std::optional<ui::Rgb> seed;  // none for a press off the screen: nothing matches
    ui::Rgb paint;
    int step = 1;
    int sx = 0;
    int sy = 0;
    bool lower = true;  // at and below the seed row, else above it
    int y = 0;          // the row painted last, or the one before the first

    bool Shade() const { return step > 1; }
  };
  bool Advance(model::Drawing& drawing, Host& host);
  bool Matches(const model::Drawing& drawing, int y) const;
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
  std::optional<Run> run_;  // the fill under way
};

}  // namespace draw
