#include "draw/segment_tool.h"

#include "draw/stroke_text.h"

namespace draw {

using model::OnScreen;
using model::PixelIndex;

void SegmentTool::Press(model::Drawing&, Host&, float x, float y) {
  gesture_.StartX = x;
  gesture_.StartY = y;
}

void SegmentTool::Release(model::Drawing& drawing, Host& host, float x, float y) {
  Stroke(drawing, host, x, y, StrokePen(drawing, gesture_));
}

std::optional<Preview> SegmentTool::PreviewAt(const model::Drawing& drawing, float x,
                                              float y) const {
  const Pen pen = StrokePen(drawing, gesture_);
  Preview preview =
      PreviewOf(drawing, [&](model::Drawing& d, Host& h) { Stroke(d, h, x, y, PreviewPen(pen)); });
  if (pen == Pen::kInverse) preview.colour = kErasingColour;
  return preview;
}

// The stroke changes the document only, never the gesture: the preview runs
// it as it is.
void SegmentTool::Stroke(model::Drawing& drawing, Host& host, float x, float y, Pen pen) const {
  const float x1 = gesture_.StartX, y1 = gesture_.StartY;
  if (!OnScreen(x, y) || !OnScreen(x1, y1)) return;
  const bool written = drawing.code_generation;
  model::Generator& g = drawing.generator;
  std::int16_t& segments = g.*segments_;
  // Anything written since ends the tool's open line, by another tool or by
  // the user (another tool may even have cleared the Spectrum's screen and
  // moved its pen): the segment would otherwise be glued onto a line not
  // its own, so it opens a line anew.
  if (written && segments != 0 && !Writer(drawing).IsOpen(kind_)) segments = 0;
  float from_x = x1, from_y = y1;
  const bool goes_on = written && segments != 0;
  if (goes_on) OpenLineStart(g, from_x, from_y);
  const model::Canvas::Brush brush = BrushOf(pen, InkColour(drawing));
  if (goes_on && GoesOnFromPen()) {
    drawing.canvas.DrawLineWithoutStart(PixelIndex(from_x), PixelIndex(from_y), PixelIndex(x),
                                        PixelIndex(y), brush);
  } else {
    drawing.canvas.DrawLine(PixelIndex(from_x), PixelIndex(from_y), PixelIndex(x), PixelIndex(y),
                            brush);
  }
  if (!written) return;
  model::ListingWriter writer = Writer(drawing);
  const bool opened = segments == 0;
  if (opened) writer.AppendNumberedLine(LineSegmentText(x1, y1, x, y, Items(pen)));
  WriteSegment(writer, g, opened, x, y, pen);
  writer.NoteOpen(kind_);
  host.FocusListing();
  host.RevealListingEnd();
}

}  // namespace draw
