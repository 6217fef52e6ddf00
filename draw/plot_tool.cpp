#include "draw/plot_tool.h"

#include <string>

#include "draw/stroke_text.h"

namespace draw {

namespace {
// A freehand line holds its PLOT and up to fifteen DRAWs; so does each
// continuation line (fifteen DRAWs).
constexpr int kDrawsPerLine = 15;
}  // namespace

using model::OnScreen;
using model::OpenLine;
using model::PixelIndex;

void PlotTool::Press(model::Drawing& drawing, Host& host, float x, float y) {
  gesture_.PlotButtonDown = true;
  gesture_.pen = this;
  gesture_.StartX = x;
  gesture_.StartY = y;
  on_screen_ = false;
  line_open_ = false;
  written_ = false;
  stroke_pen_ = pen_ == Pen::kInverse ? Pen::kInverse : StrokePen(drawing, gesture_);
  PathTo(drawing, host, x, y);
}

void PlotTool::Move(model::Drawing& drawing, Host& host, float x, float y) {
  PathTo(drawing, host, x, y);
}

// The path is written as it goes, not at the release: after every action the
// listing draws what the screen shows, and a line another generator writes
// while the button is held (an INK change) falls where it happened.
void PlotTool::PathTo(model::Drawing& drawing, Host& host, float x, float y) {
  // Off the screen the path breaks: the Spectrum could not follow it there.
  if (!OnScreen(x, y)) {
    on_screen_ = false;
    return;
  }
  const bool generating = drawing.code_generation;
  model::Canvas& canvas = drawing.canvas;
  const model::Canvas::Brush brush = BrushOf(stroke_pen_, InkColour(drawing));
  if (!on_screen_) {
    canvas.Plot(PixelIndex(x), PixelIndex(y), brush);
    if (generating) WritePlot(drawing, host, x, y);
  } else if (x != x_ || y != y_) {
    canvas.DrawLineWithoutStart(PixelIndex(x_), PixelIndex(y_), PixelIndex(x), PixelIndex(y),
                                brush);
    if (generating) WriteDraw(drawing, host, x, y);
  }
  // What is drawn while code generation is off leaves the Spectrum's pen
  // behind: the path's next written step starts with a PLOT again.
  if (!generating) line_open_ = false;
  on_screen_ = true;
  x_ = x;
  y_ = y;
}

void PlotTool::WritePlot(model::Drawing& drawing, Host& host, float x, float y) {
  model::ListingWriter writer = Writer(drawing);
  writer.AdvanceLineNumber();
  writer.AppendNumberedLine(" PLOT " + Items(stroke_pen_) + PointText(x, y));
  writer.NoteOpen(OpenLine::Kind::kFreehand);
  line_open_ = true;
  draws_ = 0;
  written_ = true;
  // The Spectrum's pen has moved: an open chain cannot go on from its end.
  drawing.generator.ChainState = 0;
  host.RevealListingEnd();
}

void PlotTool::WriteDraw(model::Drawing& drawing, Host& host, float x, float y) {
  // A line written by another generator since (which may have moved the
  // Spectrum's pen or cleared its screen), or a change of the user's, ends
  // the open line: the path goes on from a PLOT of where it stands.
  if (!line_open_ || !Writer(drawing).IsOpen(OpenLine::Kind::kFreehand)) {
    WritePlot(drawing, host, x_, y_);
  }
  model::ListingWriter writer = Writer(drawing);
  const std::string draw = "DRAW " + Items(stroke_pen_) + OffsetText(x_, y_, x, y);
  if (draws_ == kDrawsPerLine) {
    writer.AdvanceLineNumber();
    writer.AppendNumberedLine(" " + draw);
    draws_ = 0;
  } else {
    writer.Append(": " + draw);
  }
  writer.NoteOpen(OpenLine::Kind::kFreehand);
  ++draws_;
  host.RevealListingEnd();
}

void PlotTool::Lift(model::Drawing& drawing) {
  gesture_.PlotButtonDown = false;
  gesture_.pen = nullptr;
  on_screen_ = false;
  line_open_ = false;
  // A stroke that wrote leaves its last line behind it, one number on.
  if (written_) Writer(drawing).AdvanceLineNumber();
  written_ = false;
}

}  // namespace draw
