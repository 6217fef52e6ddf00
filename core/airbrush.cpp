// The airbrush in the window: its sliders, and the spray tool on the press.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/number_format.h"
#include "core/screen_panel.h"
#include "draw/stroke_text.h"

namespace core {

namespace {

std::int16_t SmallInteger(double v) {
  constexpr double low = std::numeric_limits<std::int16_t>::min();
  constexpr double high = std::numeric_limits<std::int16_t>::max();
  return static_cast<std::int16_t>(std::clamp(std::nearbyint(v), low, high));  // half to even
}

}  // namespace

// The airbrush's size is the session's; the labels beside the bars show it.
void ScreenPanel::HScroll1_Change() {
  session_.SprayApertureChosen = HScroll1->Value();
  Label35->SetCaption(std::to_string(session_.SprayApertureChosen));
}

void ScreenPanel::HScroll2_Change() {
  session_.SprayDensityChosen = HScroll2->Value();
  Label37->SetCaption(std::to_string(session_.SprayDensityChosen));
}

// A spray takes the session's size.
// With code generation on and a Spectrum to run the program on, the dots are
// the Spectrum's: its RND from power-on, as on the real machine. The line is
// written at once; the dots are those the run with it sets that the run
// without it did not. When those runs take longer than a brief wait, the
// dots join the spray's step (and the steps after it) once they ended.
void ScreenPanel::SprayPress(float x, float y) {
  session_.SprayAperture = session_.SprayApertureChosen;
  session_.SprayDensity = SmallInteger(session_.SprayDensityChosen);
  const bool spectrum_dots = target_.spectrum_runs();
  if (!spectrum_dots) {
    spray_tool_.Press(Doc(), *this, x, y, session_.SprayAperture, session_.SprayDensity);
    return;
  }
  const model::Listing before = Doc().listing;
  spray_tool_.Press(Doc(), *this, x, y, session_.SprayAperture, session_.SprayDensity, false);
  const model::Listing after = Doc().listing;
  const ui::Rgb ink = draw::InkColour(Doc());
  const auto paint = [ink](const SpectrumResults& runs, model::Canvas& canvas) {
    for (int sy = 0; sy < model::Canvas::kHeight; ++sy) {
      for (int sx = 0; sx < model::Canvas::kWidth; ++sx) {
        if (DisplayInk(runs[1].display, sx, sy) && !DisplayInk(runs[0].display, sx, sy)) {
          canvas.SetPixel(sx, sy, ink);
        }
      }
    }
  };
  const std::uint64_t step = after.Revision();
  const std::optional<SpectrumResults> runs =
      target_.spectrum_runs_of({before, after}, [this, paint, step](const SpectrumResults& later) {
        context_.document.AmendStep(step,
                                    [&](model::Drawing& drawing) { paint(later, drawing.canvas); });
      });
  if (runs) paint(*runs, Doc().canvas);
}

}  // namespace core
