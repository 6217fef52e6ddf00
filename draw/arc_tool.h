// Arco: an arc from the press to the release that turns through the angle
// of its bar, written as PLOT x,y: DRAW dx,dy,a with the angle in radians
// (PI/n and the like where that is exact and short, else three decimals);
// an arc the Spectrum would leave its screen with is refused, as CIRCLE
// refuses a circle.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "draw/gesture.h"
#include "draw/host.h"
#include "draw/line_tool.h"
#include "draw/preview.h"
#include "draw/tool.h"
#include "model/drawing.h"
#include "texts/marker.h"

namespace draw {

inline constexpr ToolTexts kArcTexts{
    N_("Arco"),
    N_(" Modo Arco: arrastre de un extremo del arco al otro y suelte; la barra Ángulo o la rueda "
       "del mouse dicen cuánto se curva. Genera PLOT x,y: DRAW dx,dy,ángulo "),
    N_("     En el modo Arco marque un extremo del arco y, sin soltar el botón del MOUSE, arrastre "
       "hasta el otro extremo y suelte: se genera PLOT x,y: DRAW dx,dy,a con el ángulo a de la "
       "barra Ángulo en radianes (positivo, en sentido antihorario). ¡OJO! Arcos que sobresalen de "
       "la pantalla producen error en ZX-BASIC: no se dibujan.")};

// The arc's bar: its angle in degrees.
inline constexpr ToolSetting kArcSettings[] = {
    {"HScrollArcAngle", N_("Ángulo:"),
     N_(" Ángulo del arco en grados (-360 a 360): positivo en sentido antihorario, 0 una recta "),
     N_("Ángulo del arco"), -360, 360, 90, 5, 15}};

// The angle of `degrees` as the listing writes it: a whole multiple of PI
// over at most 12 as "PI/2", "-PI", "2*PI/3"; otherwise radians to three
// decimals (".017"). Empty for 0.
std::string ArcAngleText(int degrees);
// The value the Spectrum computes from that text.
double ArcAngleValue(int degrees);

// Choosing Arco ends the open LINE line.
class ArcTool : public LineClosingTool {
 public:
  explicit ArcTool(Gesture& gesture) : gesture_(gesture) {}
  void Press(model::Drawing& drawing, Host& host, float x, float y) override;
  void Release(model::Drawing& drawing, Host& host, float x, float y) override;
  // What the release at (x, y) would draw; an arc it would refuse comes
  // refused, with the pixels of it that lie on the screen. Nothing changes.
  std::optional<Preview> PreviewAt(const model::Drawing& drawing, float x, float y) const override;
  void Set(std::size_t setting, int value) override;
  std::string SettingText(std::size_t setting, int value) const override;

  int Degrees() const { return degrees_; }

 private:
  Gesture& gesture_;
  int degrees_ = kArcSettings[0].value;
};

}  // namespace draw
