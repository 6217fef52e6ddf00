// PLOT: a click sets a point; a drag with the button held is a freehand
// path, each position the pointer reports joined to the last by the ROM's
// DRAW steps, written as it goes as a PLOT and relative DRAWs.
#pragma once

#include "draw/gesture.h"
#include "draw/host.h"
#include "draw/pen.h"
#include "draw/tool.h"
#include "model/drawing.h"
#include "texts/marker.h"

namespace draw {

inline constexpr ToolTexts kPlotTexts{
    "PLOT",
    N_(" Modo PLOT: Dibuja un punto en la pantalla mientras pulsamos el botón izdo. del mouse "),
    N_("     En el modo PLOT puede dibujar libremente sobre la pantalla manteniendo pulsado el "
       "botón izquierdo del mouse: el trazo se genera como un PLOT seguido de DRAW. Si sale de la "
       "pantalla, el trazo se corta y sigue con un nuevo PLOT al volver. Con el botón derecho, la "
       "misma figura con INVERSE 1 borra.")};

class PlotTool : public Tool {
 public:
  explicit PlotTool(Gesture& gesture) : PlotTool(gesture, Pen::kInk) {}

  bool Freehand() const override { return true; }
  void Press(model::Drawing& drawing, Host& host, float x, float y) override;
  // A position the pointer reports while the button is held.
  void Move(model::Drawing& drawing, Host& host, float x, float y) override;
  // The button's release ends the path.
  void Lift(model::Drawing& drawing) override;

 protected:
  // What the tool's paths do to the pixels they go over: PLOT's that of
  // the press (see StrokePen), the eraser's always kInverse.
  PlotTool(Gesture& gesture, Pen pen) : gesture_(gesture), pen_(pen) {}

 private:
  void PathTo(model::Drawing& drawing, Host& host, float x, float y);
  void WritePlot(model::Drawing& drawing, Host& host, float x, float y);
  void WriteDraw(model::Drawing& drawing, Host& host, float x, float y);

  Gesture& gesture_;
  const Pen pen_;
  Pen stroke_pen_ = Pen::kInk;  // the path's, chosen at its press
  // Where the path stands; false while it is broken (off the screen).
  bool on_screen_ = false;
  float x_ = 0;
  float y_ = 0;
  // The stroke's open line: whether the Spectrum's pen stands where the
  // path does, and the DRAWs on it.
  bool line_open_ = false;
  int draws_ = 0;
  bool written_ = false;  // this stroke wrote: its release moves LineNumber on
};

}  // namespace draw
