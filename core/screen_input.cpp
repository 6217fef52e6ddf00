// The pointer on the simulated screen: the steps every press shares, the
// coordinate readout and PLOT's freehand painting while the button is held.
#include <cmath>

#include "core/number_format.h"
#include "core/screen_coordinates.h"
#include "core/tramolux.h"

namespace core {

namespace {
// The window system may report fractions of a pixel; the editor works in
// whole pixels so that no fraction reaches the BASIC.
float WholePixel(double v) {
  return static_cast<float>(std::floor(v));
}

// A pixel column or row for the screen operations; far-off positions are
// pulled in so the conversion stays defined (they are off the screen anyway).
int Cell(float v) {
  return static_cast<int>(std::fmax(-1e6f, std::fmin(1e6f, v)));
}
}  // namespace

float SpectrumY(float y) {
  return 175 - y;
}

bool OnScreen(float x, float y) {
  return x >= 0 && x < 256 && y >= 0 && y < 176;
}

void Tramolux::ShowPointerPosition(float x, float y) {
  Label3.SetCaption(FormatPadded(x));
  PointerSpectrumY = SpectrumY(y);
  Label4.SetCaption(FormatPadded(PointerSpectrumY));
}

void Tramolux::Picture1_MouseDown(const ui::MouseEvent& event) {
  const float x = WholePixel(event.x), y = WholePixel(event.y);
  Picture1.SetPointerShape(ui::Pointer::Crosshair);
  seed_colour_ = screen_.Pixel(Cell(x), Cell(y));
  if (Option1.Value()) {
    PlotButtonDown = true;
    screen_.SetPixel(Cell(x), Cell(y), InkScreenColour());
    StartX = x;
    StartY = y;
    ShowPointerPosition(x, y);
  }
}

void Tramolux::Picture1_MouseMove(const ui::MouseEvent& event) {
  const float x = WholePixel(event.x), y = WholePixel(event.y);
  ShowPointerPosition(x, y);
  if (!Option2.Value() && PlotButtonDown) {
    screen_.SetPixel(Cell(x), Cell(y), InkScreenColour());
  }
}

void Tramolux::Picture1_MouseUp(const ui::MouseEvent&) {
  if (Option1.Value()) PlotButtonDown = false;
}

}  // namespace core
