// DRAW, connected lines: each stroke goes on from where the chain's last
// written stroke ended, on the screen as in the BASIC; the red "x" (or
// another mode) finishes the chain.
#pragma once

#include <cstdint>

#include "draw/gesture.h"
#include "draw/segment_tool.h"
#include "model/drawing.h"
#include "model/generator.h"
#include "texts/marker.h"

namespace draw {

inline constexpr ToolTexts kDrawTexts{
    "DRAW", N_(" MODO DRAW: traza líneas conectadas / encadenadas "),
    N_("     TRAZADO CONTINUO. Dibuja figuras conectando líneas. Para trazar pinche en el punto de "
       "origen y arrastre el ratón hasta punto final de la línea, luego suelte botón para trazar "
       "línea y vuelva a pulsar EXACTAMENTE en ese mismo punto. Para figuras inconexas finalice "
       "trazado pulsando el botoncito rojo X. Con el botón derecho, la misma figura con INVERSE 1 "
       "borra.")};

// A stroke with an end off the screen leaves the chain where it was.
class ChainTool : public SegmentTool {
 public:
  explicit ChainTool(Gesture& gesture)
      : SegmentTool(gesture, model::OpenLine::Kind::kChain, &model::Generator::ChainState) {}

  bool HoldsBackPen() const override { return true; }
  // Choosing DRAW finishes the chain left open, always as an edit.
  bool ChoosingEdits(const model::Drawing&) const override { return true; }
  void Choose(model::Drawing& drawing) override { Finish(drawing); }
  // Ends the open chain; the next line takes the next number.
  static void Finish(model::Drawing& drawing);

 private:
  void OpenLineStart(const model::Generator& generator, float& x, float& y) const override;
  bool GoesOnFromPen() const override { return true; }
  void WriteSegment(model::ListingWriter& writer, model::Generator& generator, bool opened, float x,
                    float y, Pen pen) const override;
};

}  // namespace draw
