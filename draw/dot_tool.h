// DOT: a click sets one point, written as a PLOT.
#pragma once

#include "draw/gesture.h"
#include "draw/tool.h"
#include "texts/marker.h"

namespace draw {

inline constexpr ToolTexts kDotTexts{N_("Punto"), N_(" Modo PUNTO: un clic pone un punto "),
                                     N_("     En el modo PUNTO cada clic pone un punto.")};

class DotTool : public Tool {
 public:
  explicit DotTool(Gesture&) {}
  bool DrawsOnPress() const override { return true; }
  void Press(model::Drawing& drawing, Host& host, float x, float y) override;
};

}  // namespace draw
