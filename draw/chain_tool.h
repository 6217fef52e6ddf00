// DRAW, connected lines: each stroke goes on from where the chain's last
// written stroke ended, on the screen as in the BASIC; the red "x" (or
// another mode) finishes the chain.
#pragma once

#include "draw/gesture.h"
#include "draw/host.h"
#include "draw/preview.h"
#include "draw/tool.h"
#include "model/drawing.h"
#include "texts/marker.h"

namespace draw {

inline constexpr ToolTexts kDrawTexts{
    "DRAW", N_(" MODO DRAW: traza líneas conectadas / encadenadas "),
    N_("     TRAZADO CONTINUO. Dibuja figuras conectando líneas. Para trazar pinche en el punto de "
       "origen y arrastre el ratón hasta punto final de la línea, luego suelte botón para trazar "
       "línea y vuelva a pulsar EXACTAMENTE en ese mismo punto. Para figuras inconexas finalice "
       "trazado pulsando el botoncito rojo X.")};

class ChainTool : public Tool {
 public:
  explicit ChainTool(Gesture& gesture) : gesture_(gesture) {}

  bool HoldsBackPen() const override { return true; }
  void Press(model::Drawing& drawing, Host& host, float x, float y) override;
  // A stroke with an end off the screen is neither painted nor written; the
  // chain stays where it was.
  void Release(model::Drawing& drawing, Host& host, float x, float y) override;
  // What the release at (x, y) would draw; nothing changes.
  std::optional<Preview> PreviewAt(const model::Drawing& drawing, float x, float y) const override;
  // Choosing DRAW finishes the chain left open, always as an edit.
  bool ChoosingEdits(const model::Drawing&) const override { return true; }
  void Choose(model::Drawing& drawing) override { Finish(drawing); }
  // Ends the open chain; the next line takes the next number.
  static void Finish(model::Drawing& drawing);

 private:
  void Write(model::Drawing& drawing, Host& host, float x, float y);

  Gesture& gesture_;
};

}  // namespace draw
