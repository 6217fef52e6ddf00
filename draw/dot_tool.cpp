#include "draw/dot_tool.h"

#include "draw/stroke_text.h"

namespace draw {

void DotTool::Press(model::Drawing& drawing, Host& host, float x, float y) {
  if (!model::OnScreen(x, y)) return;
  drawing.canvas.SetPixel(model::PixelIndex(x), model::PixelIndex(y), InkColour(drawing));
  if (!drawing.code_generation) return;
  model::ListingWriter writer = Writer(drawing);
  writer.AppendNumberedLine(" PLOT " + PointText(x, y));
  writer.AdvanceLineNumber();
  host.RevealListingEnd();
}

}  // namespace draw
