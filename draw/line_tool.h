// LINE: a straight line from the press to the release, written as a PLOT
// and a DRAW; up to nine of them share a line of the listing.
#pragma once

#include "draw/gesture.h"
#include "draw/host.h"
#include "draw/preview.h"
#include "draw/tool.h"
#include "model/drawing.h"
#include "texts/marker.h"

namespace draw {

inline constexpr ToolTexts kLineTexts{
    "LINE", N_(" Modo LINE: Traza líneas independientes en la pantalla "),
    N_("     En el modo LINE marque el punto de origen, arrastre el MOUSE y suelte en el punto "
       "final de la línea.")};

class LineTool : public Tool {
 public:
  explicit LineTool(Gesture& gesture) : gesture_(gesture) {}

  void Press(model::Drawing& drawing, Host& host, float x, float y) override;
  // A release with either end off the screen draws nothing: the Spectrum
  // could not draw it.
  void Release(model::Drawing& drawing, Host& host, float x, float y) override;
  // What the release at (x, y) would draw; nothing changes.
  std::optional<Preview> PreviewAt(const model::Drawing& drawing, float x, float y) const override;

  // Whether a LINE line is open (it takes further segments), and its end:
  // choosing another mode ends it.
  static bool LineOpen(const model::Drawing& drawing);
  static void CloseLine(model::Drawing& drawing);

 private:
  void Write(model::Drawing& drawing, Host& host, float x, float y);

  Gesture& gesture_;
};

}  // namespace draw
