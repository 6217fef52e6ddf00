#include "draw/box_circle_tools.h"

#include "draw/stroke_text.h"
#include "model/spectrum_pen.h"
#include "texts/marker.h"

namespace draw {

namespace {

// Whole messages: the message box shows them in the language in use.
const char* const kInformationTitle = N_("Plumio - Información");
const char* const kBoxDirectionText =
    N_("Para dibujar una caja en el Modo de dibujo BOX debe marcar primero la ESQUINA SUPERIOR "
       "IZQUIERDA de la misma y, sin soltar el botón del mouse, arrastre hasta la ESQUINA "
       "INFERIOR DERECHA y luego suelte el botón.");

const char* const kCircleOffScreenText =
    N_("Este círculo se sale de la pantalla y el ZX Spectrum se detendría en él con el error \"B "
       "Integer out of range\". Elija un radio menor o aleje el centro del borde.");

using model::FormatNumber;
using model::FormatPadded;
using model::OnScreen;
using model::PixelIndex;
using model::SpectrumY;

// From the top-left corner (x1, y1) down, right, up and left to the
// bottom-right corner (x2, y2); the offsets that are never negative are
// written with their leading blank, except after the pen's colour items.
std::string BoxText(float x1, float y1, float x2, float y2, const std::string& items) {
  const auto offset = [&](float v) { return items.empty() ? FormatPadded(v) : FormatNumber(v); };
  return " PLOT " + items + FormatNumber(x1) + "," + FormatNumber(SpectrumY(y1)) + ": DRAW " +
         items + "0," + FormatNumber(y1 - y2) + ": DRAW " + items + offset(x2 - x1) + ",0: DRAW " +
         items + "0," + offset(y2 - y1) + ": DRAW " + items + offset(x1 - x2) + ",0";
}

}  // namespace

// Nothing is shown, so the pen steps no chord one by one.
bool SpectrumDrawsCircle(float x, float y, float radius) {
  model::SpectrumPen pen([](int, int) {}, model::SpectrumPen::Area{0, 0, -1, -1});
  pen.Circle(x, y, radius);
  return !pen.OutOfRange();
}

void BoxTool::Press(model::Drawing& drawing, Host&, float x, float y) {
  gesture_.StartX = x;
  gesture_.StartY = y;
  drawing.generator.LineModeSegments = 0;
}

void BoxTool::Release(model::Drawing& drawing, Host& host, float x, float y) {
  Draw(drawing, host, x, y, StrokePen(drawing, gesture_));
}

void BoxTool::Draw(model::Drawing& drawing, Host& host, float x, float y, Pen pen) const {
  const float x1 = gesture_.StartX, y1 = gesture_.StartY;
  if (x < x1 || y < y1) {
    host.Inform(kInformationTitle, kBoxDirectionText);
    return;
  }
  if (!OnScreen(x, y) || !OnScreen(x1, y1)) return;
  drawing.canvas.DrawBox(PixelIndex(x1), PixelIndex(y1), PixelIndex(x), PixelIndex(y),
                         BrushOf(pen, InkColour(drawing)));
  if (!drawing.code_generation) return;
  model::ListingWriter writer = Writer(drawing);
  writer.AppendNumberedLine(BoxText(x1, y1, x, y, Items(pen)));
  writer.AdvanceLineNumber();
  host.FocusListing();
  host.RevealListingEnd();
}

std::optional<Preview> BoxTool::PreviewAt(const model::Drawing& drawing, float x, float y) const {
  const Pen pen = StrokePen(drawing, gesture_);
  Preview preview =
      PreviewOf(drawing, [&](model::Drawing& d, Host& h) { Draw(d, h, x, y, PreviewPen(pen)); });
  if (pen == Pen::kInverse) preview.colour = kErasingColour;
  return preview;
}

void CircleTool::Press(model::Drawing& drawing, Host&, float x, float y) {
  gesture_.StartX = x;
  gesture_.StartY = y;
  drawing.generator.LineModeSegments = 0;
}

void CircleTool::Release(model::Drawing& drawing, Host& host, float x, float y) {
  Draw(drawing, host, x, y, StrokePen(drawing, gesture_));
}

void CircleTool::Draw(model::Drawing& drawing, Host& host, float x, float y, Pen pen) {
  const float cx = gesture_.StartX, cy = gesture_.StartY;
  gesture_.CircleDragRight = false;
  gesture_.CircleDragLeft = false;
  if (!OnScreen(x, y) || !OnScreen(cx, cy)) return;
  if (x > cx) {
    gesture_.CircleDragRight = true;
  } else {
    gesture_.CircleDragLeft = true;
  }
  const float radius = Radius(x);
  if (!SpectrumDrawsCircle(cx, SpectrumY(cy), radius)) {
    host.Inform(kInformationTitle, kCircleOffScreenText);
    return;
  }
  // The outline that the Spectrum's CIRCLE draws, with code generation on
  // or off.
  const model::Canvas::Brush brush = BrushOf(pen, InkColour(drawing));
  if (drawing.code_generation) {
    model::ListingWriter writer = Writer(drawing);
    writer.AdvanceLineNumber();
    writer.AppendNumberedLine(" CIRCLE " + Items(pen) + FormatNumber(cx) + "," +
                              FormatNumber(SpectrumY(cy)) + "," + FormatNumber(radius));
    DrawOutline(drawing.canvas, radius, brush);
    writer.AdvanceLineNumber();
    host.FocusListing();
    host.RevealListingEnd();
  } else {
    DrawOutline(drawing.canvas, radius, brush);
  }
}

float CircleTool::Radius(float x) const {
  return x > gesture_.StartX ? x - gesture_.StartX : gesture_.StartX - x;
}

void CircleTool::DrawOutline(model::Canvas& canvas, float radius,
                             model::Canvas::Brush brush) const {
  canvas.DrawCircle(PixelIndex(gesture_.StartX), PixelIndex(gesture_.StartY), PixelIndex(radius),
                    brush);
}

std::optional<Preview> CircleTool::PreviewAt(const model::Drawing& drawing, float x,
                                             float y) const {
  Gesture gesture = gesture_;
  CircleTool tool(gesture);
  const Pen pen = StrokePen(drawing, gesture_);
  bool refused = false;
  Preview preview = PreviewOf(
      drawing, [&](model::Drawing& d, Host& h) { tool.Draw(d, h, x, y, PreviewPen(pen)); },
      &refused);
  if (!refused) {
    if (pen == Pen::kInverse) preview.colour = kErasingColour;
    return preview;
  }
  // The release informs only of a circle the Spectrum would stop at.
  model::Canvas canvas = drawing.canvas;
  canvas.Erase();
  DrawOutline(canvas, Radius(x), {model::Canvas::Brush::Kind::kSet, kRefusedColour});
  return Preview{InkedPixels(canvas), kRefusedColour, true};
}

}  // namespace draw
