// LINE: a straight line from the press to the release, written as a PLOT
// and a DRAW; up to nine of them share a line of the listing.
#pragma once

#include <cstdint>

#include "draw/gesture.h"
#include "draw/segment_tool.h"
#include "model/drawing.h"
#include "model/generator.h"
#include "texts/marker.h"

namespace draw {

inline constexpr ToolTexts kLineTexts{
    "LINE", N_(" Modo LINE: Traza líneas independientes en la pantalla "),
    N_("     En el modo LINE marque el punto de origen, arrastre el MOUSE y suelte en el punto "
       "final de la línea. Con el botón derecho, la misma figura con INVERSE 1 borra.")};

class LineTool : public SegmentTool {
 public:
  explicit LineTool(Gesture& gesture)
      : SegmentTool(gesture, model::OpenLine::Kind::kLine, &model::Generator::LineModeSegments) {}

  // Whether a LINE line is open (it takes further segments), and its end:
  // choosing another mode ends it.
  static bool LineOpen(const model::Drawing& drawing);
  static void CloseLine(model::Drawing& drawing);

 private:
  void WriteSegment(model::ListingWriter& writer, model::Generator& generator, bool opened, float x,
                    float y, Pen pen) const override;
};

// A mode whose choice ends the open LINE line (BOX, CIRCLE and the fills).
class LineClosingTool : public Tool {
 public:
  bool ChoosingEdits(const model::Drawing& drawing) const override {
    return LineTool::LineOpen(drawing);
  }
  void Choose(model::Drawing& drawing) override { LineTool::CloseLine(drawing); }
};

}  // namespace draw
