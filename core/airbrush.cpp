// The airbrush in the window: its sliders, and the spray tool on the press.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/number_format.h"
#include "core/tramolux.h"
#include "draw/stroke_text.h"

namespace core {

namespace {

std::int16_t SmallInteger(double v) {
  constexpr double low = std::numeric_limits<std::int16_t>::min();
  constexpr double high = std::numeric_limits<std::int16_t>::max();
  return static_cast<std::int16_t>(std::clamp(std::nearbyint(v), low, high));  // half to even
}

}  // namespace

void Tramolux::HScroll1_Change() {
  Label35.SetCaption(std::to_string(HScroll1.Value()));
}

void Tramolux::HScroll2_Change() {
  Label37.SetCaption(std::to_string(HScroll2.Value()));
}

// The airbrush's size is the session's, read from its sliders' labels.
// With code generation on and a Spectrum to run the program on, the dots are
// the Spectrum's: its RND from power-on, as on the real machine.
void Tramolux::SprayPress(float x, float y) {
  SprayAperture = TextValue(Label35.Caption());
  SprayDensity = SmallInteger(TextValue(Label37.Caption()));
  const bool spectrum_dots = spectrum_ != nullptr && doc_.code_generation;
  if (!spectrum_dots) {
    spray_tool_.Press(doc_, *this, x, y, SprayAperture, SprayDensity);
    return;
  }
  const SpectrumShown before = RunSpectrum();
  spray_tool_.Press(doc_, *this, x, y, SprayAperture, SprayDensity, false);
  const SpectrumShown after = RunSpectrum();
  const ui::Rgb ink = draw::InkColour(doc_);
  for (int sy = 0; sy < model::Canvas::kHeight; ++sy) {
    for (int sx = 0; sx < model::Canvas::kWidth; ++sx) {
      if (DisplayInk(after.display, sx, sy) && !DisplayInk(before.display, sx, sy)) {
        doc_.canvas.SetPixel(sx, sy, ink);
      }
    }
  }
}

}  // namespace core
