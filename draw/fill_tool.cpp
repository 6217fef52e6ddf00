#include "draw/fill_tool.h"

#include <string>

#include "draw/stroke_text.h"

namespace draw {

using model::FormatNumber;
using model::OpenLine;
using model::PixelIndex;

namespace {

// Fill segments that one line may hold before a shade row starts a new one:
// 30 shade segments are 90 statements, so that with what other generators
// wrote on the line it stays within the Spectrum's 127.
constexpr int kFillSegmentsSharingALine = 30;

// The offset from the seed of the first painted column at or right of it.
int FirstPaintedRight(int sx, int step) {
  return (step - sx % step) % step;
}

// The distance from the seed of the first painted column left of it.
int FirstPaintedLeft(int sx, int step) {
  return sx % step == 0 ? step : sx % step;
}

}  // namespace

bool FillTool::Press(model::Drawing& drawing, Host& host, float x, float y, int step) {
  gesture_.StartX = x;
  gesture_.StartY = y;
  model::Generator& g = drawing.generator;
  const model::Attributes& a = drawing.attributes;
  g.LineModeSegments = 0;
  gesture_.FillStopRequested = false;
  gesture_.FillInkPalette = static_cast<std::int16_t>(
      a.Bright == 1 && a.InkPalette > 0 ? a.InkPalette + 8 : a.InkPalette);
  gesture_.FillRightCount = 0;
  gesture_.FillLeftCount = 0;

  Run run;
  run.sx = PixelIndex(x);
  run.sy = PixelIndex(y);
  if (model::Canvas::Contains(run.sx, run.sy)) run.seed = gesture_.seed_colour;
  run.paint = model::DisplayPalette(gesture_.FillInkPalette);
  run.step = step;
  run.y = run.sy - 1;
  g.FillSegmentsOnLine = 0;
  run_ = run;
  return Advance(drawing, host);
}

bool FillTool::NextRow(model::Drawing& drawing, Host& host) {
  if (!run_) return false;
  if (gesture_.FillStopRequested) {
    gesture_.FillStopRequested = false;
    End();
    return false;
  }
  return Advance(drawing, host);
}

// The rows at and below the seed (lower), then those above it, for as long
// as the seed column keeps the seed colour: paints the next, or ends the
// fill when none is left.
bool FillTool::Advance(model::Drawing& drawing, Host& host) {
  Run& run = *run_;
  int y = run.lower ? run.y + 1 : run.y - 1;
  if (run.lower && !Matches(drawing, y)) {
    gesture_.FillRightCount = 0;
    gesture_.FillLeftCount = 0;
    if (run.step != 2) drawing.generator.FillSegmentsOnLine = 0;  // the dark shade keeps its count
    run.lower = false;
    y = run.sy - 1;
  }
  if (!Matches(drawing, y)) {
    End();
    host.FocusListing();
    host.RevealListingEnd();
    return false;
  }
  run.y = y;
  Row(drawing, run, y, run.lower);
  gesture_.FillRightCount = 0;
  gesture_.FillLeftCount = 0;
  return true;
}

bool FillTool::Matches(const model::Drawing& drawing, int y) const {
  return run_->seed && model::Canvas::Contains(run_->sx, y) &&
         drawing.canvas.Drawn(run_->sx, y) == *run_->seed;
}

// One row: the matching run right of the seed column (itself included), then
// left of it, painted by the column rule and counted while generating.
void FillTool::Row(model::Drawing& drawing, Run& run, int y, bool lower) {
  const bool counting = drawing.code_generation;
  const auto scan = [&](int from, int direction, std::int16_t& count) {
    for (int x = from; model::Canvas::Contains(x, y) && drawing.canvas.Drawn(x, y) == *run.seed;
         x += direction) {
      if (x % run.step == 0) drawing.canvas.SetPixel(x, y, run.paint);
      if (counting) ++count;
    }
  };
  scan(run.sx, 1, gesture_.FillRightCount);
  scan(run.sx - 1, -1, gesture_.FillLeftCount);
  if (!counting) return;
  if (run.Shade()) {
    WriteShadeRow(drawing, run, y);
  } else {
    WriteSolidRow(drawing, run, y, lower);
  }
}

// A PLOT of the run's leftmost pixel and a DRAW exactly as long as the run,
// so the Spectrum paints the run and not one pixel more.
void FillTool::WriteSolidRow(model::Drawing& drawing, const Run& run, int y, bool lower) {
  std::int16_t& on_line = drawing.generator.FillSegmentsOnLine;
  const std::string segment =
      "PLOT " + FormatNumber(run.sx - gesture_.FillLeftCount) + "," + FormatNumber(175 - y) +
      ": DRAW " + FormatNumber(gesture_.FillRightCount + gesture_.FillLeftCount - 1) + ",0:";
  if (lower && on_line == 0) {
    StartLine(drawing, " " + segment);
  } else if (lower) {
    AppendSegment(drawing, " " + segment, segment + " ");
  } else {
    AppendSegment(drawing, " " + segment, " " + segment);
  }
  ++on_line;
  if (on_line < 10) return;
  on_line = 0;
  Writer(drawing).AdvanceLineNumber();
  if (!lower) StartContinuationLine(drawing);
}

// Two FOR loops of PLOTs, from the painted columns nearest the seed outwards:
// the right half, then the left half.
void FillTool::WriteShadeRow(model::Drawing& drawing, const Run& run, int y) {
  std::int16_t& on_line = drawing.generator.FillSegmentsOnLine;
  const std::string step = FormatNumber(run.step);
  const std::string plot =
      ": PLOT " + FormatNumber(run.sx) + "+U," + FormatNumber(175 - y) + ": NEXT U";
  const std::string right = " FOR U=" + FormatNumber(FirstPaintedRight(run.sx, run.step)) + " TO " +
                            FormatNumber(gesture_.FillRightCount - 1) + " STEP " + step + plot;
  // The row goes on a new line also when earlier fills have filled the line
  // it would continue: shade fill after shade fill continues the same line,
  // and a Spectrum line holds at most 127 statements.
  if (on_line > 8 || SegmentsOnLastLine(drawing) >= kFillSegmentsSharingALine) {
    Writer(drawing).AdvanceLineNumber();
    on_line = 0;
    StartLine(drawing, right);
  } else {
    AppendSegment(drawing, right, ":" + right);
  }
  ++on_line;
  ContinueLine(drawing, ": FOR U=" + FormatNumber(-FirstPaintedLeft(run.sx, run.step)) + " TO " +
                            FormatNumber(-gesture_.FillLeftCount) + " STEP -" + step + plot);
  ++on_line;
}

// A segment that continues the last line of the listing; into an empty
// listing it starts a numbered line instead, so that the listing never
// begins with a line without a number.
void FillTool::AppendSegment(model::Drawing& drawing, const std::string& starting_a_line,
                             const std::string& continuing) {
  if (Writer(drawing).MainListingEmpty()) {
    StartLine(drawing, starting_a_line);
  } else {
    ContinueLine(drawing, continuing);
  }
}

// The fills write through these three, which count the segments that fills
// have put on the last line of the listing.
void FillTool::StartLine(model::Drawing& drawing, const std::string& segment) {
  model::ListingWriter writer = Writer(drawing);
  writer.AppendNumberedLine(segment);
  writer.NoteOpen(OpenLine::Kind::kFill);
  drawing.generator.fill_line_segments = 1;
}

void FillTool::ContinueLine(model::Drawing& drawing, const std::string& segment) {
  const int before = SegmentsOnLastLine(drawing);
  model::ListingWriter writer = Writer(drawing);
  writer.Append(segment);
  writer.NoteOpen(OpenLine::Kind::kFill);
  drawing.generator.fill_line_segments = before + 1;
}

// A new line holding only its number; the next segment follows it.
void FillTool::StartContinuationLine(model::Drawing& drawing) {
  model::ListingWriter writer = Writer(drawing);
  writer.StartBareNumberedLine();
  writer.NoteOpen(OpenLine::Kind::kFill);
  drawing.generator.fill_line_segments = 0;
}

// Counted only while the listing ends where the fills left it: anything
// written since, or an edit, makes the last line another's.
int FillTool::SegmentsOnLastLine(model::Drawing& drawing) {
  return Writer(drawing).IsOpen(OpenLine::Kind::kFill) ? drawing.generator.fill_line_segments : 0;
}

}  // namespace draw
