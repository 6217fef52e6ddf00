#include "draw/line_tool.h"

#include "draw/stroke_text.h"

namespace draw {

namespace {
// A LINE line is closed by its ninth segment.
constexpr int kSegmentsPerLine = 9;
}  // namespace

using model::OnScreen;
using model::OpenLine;
using model::PixelIndex;

void LineTool::Press(model::Drawing&, Host&, float x, float y) {
  gesture_.StartX = x;
  gesture_.StartY = y;
}

void LineTool::Release(model::Drawing& drawing, Host& host, float x, float y) {
  const float x1 = gesture_.StartX, y1 = gesture_.StartY;
  if (!OnScreen(x, y) || !OnScreen(x1, y1)) return;
  drawing.canvas.DrawLine(PixelIndex(x1), PixelIndex(y1), PixelIndex(x), PixelIndex(y),
                          InkColour(drawing));
  if (drawing.code_generation) Write(drawing, host, x, y);
}

std::optional<Preview> LineTool::PreviewAt(const model::Drawing& drawing, float x, float y) const {
  Gesture gesture = gesture_;
  LineTool tool(gesture);
  return PreviewOf(drawing, [&](model::Drawing& d, Host& h) { tool.Release(d, h, x, y); });
}

void LineTool::Write(model::Drawing& drawing, Host& host, float x, float y) {
  model::ListingWriter writer = Writer(drawing);
  std::int16_t& segments = drawing.generator.LineModeSegments;
  // Anything written since ends the open LINE line, by another tool or by
  // the user: the segment would otherwise be glued onto a line not its own.
  if (segments != 0 && !writer.IsOpen(OpenLine::Kind::kLine)) segments = 0;
  ++segments;
  const std::string segment = LineSegmentText(gesture_.StartX, gesture_.StartY, x, y);
  if (segments == 1) {
    writer.AppendNumberedLine(segment);
  } else {
    writer.Append(segment);
  }
  if (segments == kSegmentsPerLine) {
    segments = 0;
    writer.AdvanceLineNumber();
  } else {
    writer.Append(": ");
  }
  writer.NoteOpen(OpenLine::Kind::kLine);
  host.FocusListing();
  host.RevealListingEnd();
}

bool LineTool::LineOpen(const model::Drawing& drawing) {
  return drawing.generator.LineModeSegments != 0;
}

void LineTool::CloseLine(model::Drawing& drawing) {
  drawing.generator.LineModeSegments = 0;
}

}  // namespace draw
