// The airbrush: a cloud of ink dots on the press, and one line that calls the
// spray subroutine, which scatters as many dots on the Spectrum.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/number_format.h"
#include "core/screen_coordinates.h"
#include "core/tramolux.h"

namespace core {

namespace {

const char* const kSprayRoutine =
    " FOR n=1 TO ds: PLOT x-(INT(ra/2))+INT(RND*ra), y-(INT(ra/2))+INT(RND*ra): NEXT n: RETURN";

// The subroutine's square around a Spectrum centre c: from c - INT(a/2) up
// to the largest c - INT(a/2) + INT(RND*a).
struct SpraySquare {
  double back;     // INT(a/2)
  double forward;  // the largest INT(RND*a) less INT(a/2)
};

SpraySquare SquareOf(double aperture) {
  const double back = std::floor(aperture / 2);
  const double largest = aperture > 0 ? std::ceil(aperture) - 1 : 0;
  return {back, largest - back};
}

// A centre moved inward just enough that the whole square lies within 0..limit
// (a square wider than the screen keeps its lower edge on it).
double KeepSquareOn(double centre, SpraySquare square, double limit) {
  return std::max(std::min(centre, limit - square.forward), square.back);
}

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

void Tramolux::SprayPress(float x, float y) {
  StartX = x;
  StartY = y;
  SprayAperture = TextValue(Label35.Caption());
  SprayDensity = SmallInteger(TextValue(Label37.Caption()));

  // The Spectrum stops the whole program with "Integer out of range" at the
  // first dot off its screen, so the cloud's centre stays far enough inside.
  const SpraySquare square = SquareOf(SprayAperture);
  const double centre_x = KeepSquareOn(x, square, 255);
  const double spectrum_y = KeepSquareOn(SpectrumY(y), square, 175);

  // The dots fall where the subroutine puts them, in the ink the Spectrum uses.
  const ui::Rgb ink = InkScreenColour();
  for (int dot = 0; dot < SprayDensity; ++dot) {
    const double r1 = platform_.Random();
    const double r2 = platform_.Random();
    const double dot_x = centre_x - square.back + std::floor(r1 * SprayAperture);
    const double dot_y = spectrum_y - square.back + std::floor(r2 * SprayAperture);
    screen_.SetPixel(PixelIndex(static_cast<float>(dot_x)),
                     PixelIndex(SpectrumY(static_cast<float>(dot_y))), ink);
  }

  if (!GenerationOn()) return;
  if (!SprayRoutineWritten) {
    SprayRoutineWritten = true;
    SprayRoutineLine = SubLineNumber;
    AppendSubroutineLine(kSprayRoutine);
  }
  AppendNumberedLine(" LET ra=" + FormatNumber(SprayAperture) +
                     ": LET ds=" + FormatNumber(SprayDensity) +
                     ": LET x=" + FormatNumber(centre_x) + ": LET y=" + FormatNumber(spectrum_y) +
                     ": GOSUB " + FormatNumber(SprayRoutineLine));
  AdvanceLineNumber();
}

}  // namespace core
