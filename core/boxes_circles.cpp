// BOX and CIRCLE: what a press and a release paint and write.
#include "core/number_format.h"
#include "core/screen_coordinates.h"
#include "core/tramolux.h"
#include "ui/spectrum_pen.h"

namespace core {

namespace {

const char* const kInformationTitle = "Plumio - Información";
const char* const kBoxDirectionText =
    "Para dibujar una caja en el Modo de dibujo BOX debe marcar primero la ESQUINA SUPERIOR "
    "IZQUIERDA de la misma y, sin soltar el botón del mouse, arrastre hasta la ESQUINA INFERIOR "
    "DERECHA y luego suelte el botón.";

const char* const kCircleOffScreenText =
    "Este círculo se sale de la pantalla y el ZX Spectrum se detendría en él con el error \"B "
    "Integer out of range\". Elija un radio menor o aleje el centro del borde.";

// Whether the Spectrum's CIRCLE draws this circle (Spectrum coordinates)
// without stopping: every pixel its steps set lies on its screen. Nothing is
// shown, so the pen steps no chord one by one.
bool SpectrumDrawsCircle(float x, float y, float radius) {
  ui::SpectrumPen pen([](int, int) {}, ui::SpectrumPen::Area{0, 0, -1, -1});
  pen.Circle(x, y, radius);
  return !pen.OutOfRange();
}

// From the top-left corner (x1, y1) down, right, up and left to the
// bottom-right corner (x2, y2); the offsets that are never negative are
// written with their leading blank.
std::string BoxText(float x1, float y1, float x2, float y2) {
  return " PLOT " + FormatNumber(x1) + "," + FormatNumber(SpectrumY(y1)) + ": DRAW 0," +
         FormatNumber(y1 - y2) + ": DRAW " + FormatPadded(x2 - x1) + ",0: DRAW 0," +
         FormatPadded(y2 - y1) + ": DRAW " + FormatPadded(x1 - x2) + ",0";
}

}  // namespace

void Tramolux::BoxPress(float x, float y) {
  StartX = x;
  StartY = y;
  LineModeSegments = 0;
}

void Tramolux::BoxRelease(float x, float y) {
  screen_.SetDrawingColour(InkScreenColour());
  if (x < StartX || y < StartY) {
    DialogResult = platform_.MessageBox(kBoxDirectionText, kInformationTitle, ui::Buttons::Ok,
                                        ui::Icon::Information);
    return;
  }
  if (!OnScreen(x, y) || !OnScreen(StartX, StartY)) return;
  screen_.SetFillStyle(ui::FillStyle::Transparent);
  screen_.DrawBox(PixelIndex(StartX), PixelIndex(StartY), PixelIndex(x), PixelIndex(y));
  screen_.SetFillStyle(ui::FillStyle::Solid);
  if (GenerationOn()) {
    AppendNumberedLine(BoxText(StartX, StartY, x, y));
    AdvanceLineNumber();
    FocusListing();
    RevealListingEnd();
  }
}

void Tramolux::CirclePress(float x, float y) {
  StartX = x;
  StartY = y;
  LineModeSegments = 0;
}

void Tramolux::CircleRelease(float x, float y) {
  CircleDragRight = false;
  CircleDragLeft = false;
  screen_.SetDrawingColour(InkScreenColour());
  if (!OnScreen(x, y) || !OnScreen(StartX, StartY)) return;
  if (x > StartX) {
    CircleDragRight = true;
  } else {
    CircleDragLeft = true;
  }
  const float radius = CircleDragRight ? x - StartX : StartX - x;
  if (!SpectrumDrawsCircle(StartX, SpectrumY(StartY), radius)) {
    DialogResult = platform_.MessageBox(kCircleOffScreenText, kInformationTitle, ui::Buttons::Ok,
                                        ui::Icon::Information);
    return;
  }
  // The outline that the Spectrum's CIRCLE draws, with code generation on
  // or off.
  if (GenerationOn()) {
    AdvanceLineNumber();
    AppendNumberedLine(" CIRCLE " + FormatNumber(StartX) + "," + FormatNumber(SpectrumY(StartY)) +
                       "," + FormatNumber(radius));
    screen_.DrawCircle(PixelIndex(StartX), PixelIndex(StartY), PixelIndex(radius));
    AdvanceLineNumber();
    FocusListing();
    RevealListingEnd();
  } else {
    screen_.DrawCircle(PixelIndex(StartX), PixelIndex(StartY), PixelIndex(radius));
  }
}

}  // namespace core
