// The fills and the airbrush as modes: their work starts on the press, and
// the window runs it (the fill's later rows from its idle timer, the
// airbrush with its sliders and the Spectrum's dots).
#pragma once

#include "draw/gesture.h"
#include "draw/line_tool.h"
#include "draw/tool.h"
#include "texts/marker.h"

namespace draw {

// The solid fill (step 1) and the two shades (steps 2 and 3); choosing one
// ends the open LINE line.
class FillMode : public LineClosingTool {
 public:
  FillMode(Gesture&, int step) : step_(step) {}
  bool DrawsOnPress() const override { return true; }
  void Press(model::Drawing&, Host& host, float x, float y) override {
    host.FillPress(x, y, step_);
  }

 private:
  int step_;
};

class SprayMode : public Tool {
 public:
  explicit SprayMode(Gesture&) {}
  bool DrawsOnPress() const override { return true; }
  void Press(model::Drawing&, Host& host, float x, float y) override { host.SprayPress(x, y); }
};

// The three fills share their help text.
inline constexpr const char* kFillHelp =
    N_("      ¡OJO! Colorea las áreas que su dibujo delimita haciendo Clic! dentro; la plantilla "
       "no cuenta. Algunas figuras pueden no colorearse de una sola vez. Asegúrese de que el "
       "área a rellenar está ciertamente cerrada. El código resultante puede ser excesivo.");
inline constexpr ToolTexts kSolidFillTexts{
    N_("Relleno liso"),
    N_(" Relleno LISO: colorea el área cerrada del dibujo en la que pulsa; la plantilla no "
       "cuenta "),
    kFillHelp};
inline constexpr ToolTexts kDarkShadeTexts{
    N_("Sombra oscura"),
    N_(" Relleno SOMBRA OSCURA: sombrea el área cerrada del dibujo en la que pulsa; la "
       "plantilla "
       "no cuenta "),
    kFillHelp};
inline constexpr ToolTexts kLightShadeTexts{
    N_("Sombra clara"),
    N_(" Relleno SOMBRA CLARA: sombrea el área cerrada del dibujo en la que pulsa; la plantilla "
       "no cuenta "),
    kFillHelp};
inline constexpr ToolTexts kAirbrushTexts{
    N_("Aerógrafo"), N_(" Herramienta aerógrafo para pulverizar tinta "),
    N_("     Modo AEROGRAFO: haga Clic! sobre un punto para pulverizar tinta con el aerógrafo. "
       "Puede ajustar los valores de densidad y radio de apertura del aerógrafo.")};

}  // namespace draw
