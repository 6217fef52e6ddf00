#include "draw/line_tool.h"

#include "draw/stroke_text.h"

namespace draw {

namespace {
// A LINE line is closed by its ninth segment.
constexpr int kSegmentsPerLine = 9;
}  // namespace

// Every segment is a PLOT and a DRAW of its own, after a separator.
void LineTool::WriteSegment(model::ListingWriter& writer, model::Generator& generator, bool opened,
                            float x, float y, Pen pen) const {
  if (!opened) writer.Append(LineSegmentText(gesture().StartX, gesture().StartY, x, y, Items(pen)));
  std::int16_t& segments = generator.LineModeSegments;
  ++segments;
  if (segments == kSegmentsPerLine) {
    segments = 0;
    writer.AdvanceLineNumber();
  } else {
    writer.Append(": ");
  }
}

bool LineTool::LineOpen(const model::Drawing& drawing) {
  return drawing.generator.LineModeSegments != 0;
}

void LineTool::CloseLine(model::Drawing& drawing) {
  drawing.generator.LineModeSegments = 0;
}

}  // namespace draw
