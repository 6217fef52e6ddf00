/*
 * Turns a press and a release into an arc of a set angle, on the canvas and, with code generation
 * on, as one numbered line of the listing. The angle is kept in whole degrees; ArcAngleText gives
 * its BASIC text and ArcAngleValue the number that text stands for, so the drawn arc agrees with
 * the written one. Press has to come first, because Release takes the start point from the
 * gesture. PreviewAt runs the same Release on a gesture of its own.
 */
#include "draw/arc_tool.h"

#include <cmath>
#include <numbers>
#include <numeric>

#include "draw/stroke_text.h"
#include "model/canvas.h"
#include "model/number_format.h"
#include "texts/marker.h"

namespace draw {

namespace {

const char* const kInformationTitle = N_("Plumio - Información");
const char* const kArcOffScreenText =
    N_("Este arco se sale de la pantalla y el ZX Spectrum se detendría en él con el error \"B "
       "Integer out of range\". Elija un ángulo menor o aleje el arco del borde.");

using model::OnScreen;
using model::PixelIndex;

// degrees / 180 as k / n in lowest terms.
struct PiFraction {
  int k, n;
};
// The gcd is positive, so the sign stays on k: 270 gives 3/2, -90 gives -1/2.
PiFraction OfPi(int degrees) {
  const int d = std::gcd(degrees, 180);
  return {degrees / d, 180 / d};
}

// 15 degrees is still written as PI/12; 10 degrees would be PI/18 and becomes the decimal 0.175.
constexpr int kLargestDivisor = 12;

}  // namespace

// Empty for 0, where Release leaves the angle out of the line. Otherwise 180 gives PI, -90 gives
// -PI/2 and 270 gives 3*PI/2.
std::string ArcAngleText(int degrees) {
  if (degrees == 0) return "";
  const auto [k, n] = OfPi(degrees);
  if (n > kLargestDivisor) {
    return model::FormatNumber(std::round(degrees * std::numbers::pi / 180 * 1000) / 1000);
  }
  std::string text = k == 1 ? "PI" : k == -1 ? "-PI" : std::to_string(k) + "*PI";
  if (n != 1) text += "/" + std::to_string(n);
  return text;
}

double ArcAngleValue(int degrees) {
  if (degrees == 0) return 0;
  const auto [k, n] = OfPi(degrees);
  // Reads the rounded text back, so 10 degrees is drawn with 0.175, as the listing has it, and not
  // with 0.17453.
  if (n > kLargestDivisor) return model::TextValue(ArcAngleText(degrees));
  return k * std::numbers::pi / n;
}

void ArcTool::Press(model::Drawing& drawing, Host&, float x, float y) {
  gesture_.StartX = x;
  gesture_.StartY = y;
  drawing.generator.LineModeSegments = 0;
}

void ArcTool::Release(model::Drawing& drawing, Host& host, float x, float y) {
  const float x1 = gesture_.StartX, y1 = gesture_.StartY;
  if (!OnScreen(x, y) || !OnScreen(x1, y1)) return;
  const int from_x = PixelIndex(x1), from_y = PixelIndex(y1);
  const int to_x = PixelIndex(x), to_y = PixelIndex(y);
  const double angle = ArcAngleValue(degrees_);
  // Tested before anything is drawn or written, so a refused arc leaves both canvas and listing as
  // they were.
  if (model::Canvas::ArcLeavesScreen(from_x, from_y, to_x, to_y, angle)) {
    host.Inform(kInformationTitle, kArcOffScreenText);
    return;
  }
  drawing.canvas.DrawArc(from_x, from_y, to_x, to_y, angle, InkColour(drawing));
  if (!drawing.code_generation) return;
  model::ListingWriter writer = Writer(drawing);
  std::string text = LineSegmentText(x1, y1, x, y);
  if (degrees_ != 0) text += "," + ArcAngleText(degrees_);
  writer.AppendNumberedLine(text);
  writer.AdvanceLineNumber();
  host.FocusListing();
  host.RevealListingEnd();
}

std::optional<Preview> ArcTool::PreviewAt(const model::Drawing& drawing, float x, float y) const {
  // A copy, so that the trial release cannot change the gesture in progress.
  Gesture gesture = gesture_;
  ArcTool tool(gesture);
  tool.degrees_ = degrees_;
  bool refused = false;
  Preview preview = PreviewOf(
      drawing, [&](model::Drawing& d, Host& h) { tool.Release(d, h, x, y); }, &refused);
  if (!refused) return preview;
  // The release informs only of an arc the Spectrum would stop at.
  model::Canvas canvas = drawing.canvas;
  // Clears the copied canvas first, so that the inked pixels are those of the refused arc alone.
  canvas.Erase();
  canvas.DrawArc(PixelIndex(gesture_.StartX), PixelIndex(gesture_.StartY), PixelIndex(x),
                 PixelIndex(y), ArcAngleValue(degrees_), kRefusedColour);
  return Preview{InkedPixels(canvas), kRefusedColour, true};
}

void ArcTool::Set(std::size_t, int value) {
  degrees_ = value;
}

std::string ArcTool::SettingText(std::size_t, int value) const {
  return std::to_string(value) + "°";
}

}  // namespace draw
