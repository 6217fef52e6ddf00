#include "draw/spray_tool.h"

#include <algorithm>
#include <cmath>

#include "draw/stroke_text.h"

namespace draw {

namespace {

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

}  // namespace

using model::FormatNumber;
using model::PixelIndex;
using model::SpectrumY;

void SprayTool::Press(model::Drawing& drawing, Host& host, float x, float y, double aperture,
                      std::int16_t density, bool own_dots) {
  gesture_.StartX = x;
  gesture_.StartY = y;

  // The Spectrum stops the whole program with "Integer out of range" at the
  // first dot off its screen, so the cloud's centre stays far enough inside.
  const SpraySquare square = SquareOf(aperture);
  const double centre_x = KeepSquareOn(x, square, 255);
  const double spectrum_y = KeepSquareOn(SpectrumY(y), square, 175);

  // The dots fall where the subroutine puts them, in the ink the Spectrum uses.
  const ui::Rgb ink = InkColour(drawing);
  for (int dot = 0; own_dots && dot < density; ++dot) {
    const double r1 = host.Random();
    const double r2 = host.Random();
    const double dot_x = centre_x - square.back + std::floor(r1 * aperture);
    const double dot_y = spectrum_y - square.back + std::floor(r2 * aperture);
    drawing.canvas.SetPixel(PixelIndex(static_cast<float>(dot_x)),
                            PixelIndex(SpectrumY(static_cast<float>(dot_y))), ink);
  }

  if (!drawing.code_generation) return;
  model::Generator& g = drawing.generator;
  model::ListingWriter writer = Writer(drawing);
  if (!g.SprayRoutineWritten) {
    g.SprayRoutineWritten = true;
    g.SprayRoutineLine = g.SubLineNumber;
    writer.AppendSubroutineLine(kSprayRoutine);
  }
  writer.AppendNumberedLine(
      " LET ra=" + FormatNumber(aperture) + ": LET ds=" + FormatNumber(density) +
      ": LET x=" + FormatNumber(centre_x) + ": LET y=" + FormatNumber(spectrum_y) + ": GOSUB " +
      FormatNumber(g.SprayRoutineLine));
  writer.AdvanceLineNumber();
}

}  // namespace draw
