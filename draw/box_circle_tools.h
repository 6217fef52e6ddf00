// BOX, from its top-left to its bottom-right corner, and CIRCLE, from its
// centre out to the radius; a circle the Spectrum would leave its screen
// with is refused.
#pragma once

#include "draw/gesture.h"
#include "draw/host.h"
#include "draw/line_tool.h"
#include "draw/pen.h"
#include "draw/preview.h"
#include "draw/tool.h"
#include "model/drawing.h"
#include "texts/marker.h"

namespace draw {

inline constexpr ToolTexts kBoxTexts{
    "BOX",
    N_(" Pulse el botón izquierdo del mouse y arrastre el mismo en diagonal desde esquina "
       "Superior-IZQuierda  hasta   esquina Inferior-DERecha y suelte "),
    N_("      En el modo BOX marque el punto de la esquina superior izquierda del rectángulo y, "
       "sin soltar el botón del MOUSE, arrastre el mismo hasta la esquina inferior derecha y "
       "suelte. Con el botón derecho, la misma figura con INVERSE 1 borra.")};
inline constexpr ToolTexts kCircleTexts{
    "CIRCLE",
    N_(" Pinche en el centro y arrastre el mouse desde el centro de la circunferencia hacia "
       "la derecha y suelte "),
    N_("      ¡OJO! Círculos que sobresalen de la pantalla producen error en ZX-BASIC: no se "
       "dibujan. En el modo CIRCLE marque el punto centro de la circunferencia y, sin soltar el "
       "botón del MOUSE, arrastre el mismo SOBRE EL EJE X y suelte. Con el botón derecho, la misma "
       "figura con INVERSE 1 borra.")};

// Choosing BOX or CIRCLE ends the open LINE line.
class BoxTool : public LineClosingTool {
 public:
  explicit BoxTool(Gesture& gesture) : gesture_(gesture) {}
  void Press(model::Drawing& drawing, Host& host, float x, float y) override;
  // A box dragged the wrong way is explained instead of drawn.
  void Release(model::Drawing& drawing, Host& host, float x, float y) override;
  // What the release at (x, y) would draw (nothing for a box dragged the
  // wrong way); nothing changes.
  std::optional<Preview> PreviewAt(const model::Drawing& drawing, float x, float y) const override;

 private:
  void Draw(model::Drawing& drawing, Host& host, float x, float y, Pen pen) const;

  Gesture& gesture_;
};

class CircleTool : public LineClosingTool {
 public:
  explicit CircleTool(Gesture& gesture) : gesture_(gesture) {}
  void Press(model::Drawing& drawing, Host& host, float x, float y) override;
  void Release(model::Drawing& drawing, Host& host, float x, float y) override;
  // What the release at (x, y) would draw; a circle it would refuse comes
  // refused, with the pixels of it that lie on the screen. Nothing changes.
  std::optional<Preview> PreviewAt(const model::Drawing& drawing, float x, float y) const override;

 private:
  void Draw(model::Drawing& drawing, Host& host, float x, float y, Pen pen);
  // The radius of the circle whose edge was dragged to x.
  float Radius(float x) const;
  // The outline the release paints, with the centre at the press.
  void DrawOutline(model::Canvas& canvas, float radius, model::Canvas::Brush brush) const;

  Gesture& gesture_;
};

// Whether the Spectrum's CIRCLE draws this circle (Spectrum coordinates)
// without stopping: every pixel its steps set lies on its screen.
bool SpectrumDrawsCircle(float x, float y, float radius);

}  // namespace draw
