// PLOT, LINE and the DRAW chain: what a press and a release paint and write.
#include "core/number_format.h"
#include "core/screen_coordinates.h"
#include "core/tramolux.h"

namespace core {

namespace {

// A chain line holds its opening segment and fourteen steps; so does each
// continuation line (fourteen steps).
constexpr int kChainWrap = 15;
// A LINE line is closed by its ninth segment.
constexpr int kLineSegmentsPerLine = 9;

std::string PointText(float x, float y) {
  return FormatNumber(x) + "," + FormatNumber(SpectrumY(y));
}

// The relative DRAW from the first position to the second, upwards positive.
std::string OffsetText(float x1, float y1, float x2, float y2) {
  return FormatNumber(x2 - x1) + "," + FormatNumber(y1 - y2);
}

// The line-segment form: the absolute start point, then a relative DRAW.
std::string LineSegmentText(float x1, float y1, float x2, float y2) {
  return " PLOT " + PointText(x1, y1) + ": DRAW " + OffsetText(x1, y1, x2, y2);
}

}  // namespace

void Tramolux::PlotPress(float x, float y) {
  PlotButtonDown = true;
  screen_.SetPixel(PixelIndex(x), PixelIndex(y), InkScreenColour());
  StartX = x;
  StartY = y;
  ShowPointerPosition(x, y);
}

void Tramolux::PlotRelease(float, float) {
  if (GenerationOn()) {
    AdvanceLineNumber();
    AppendNumberedLine(" PLOT " + PointText(StartX, StartY));
    AdvanceLineNumber();
    ChainState = 0;
    PlotButtonDown = false;
    RevealListingEnd();
  } else {
    PlotButtonDown = false;
  }
}

void Tramolux::LinePress(float x, float y) {
  StartX = x;
  StartY = y;
}

void Tramolux::LineRelease(float x, float y) {
  screen_.SetDrawingColour(InkScreenColour());
  if (!OnScreen(x, y) || !OnScreen(StartX, StartY)) return;
  screen_.DrawLine(PixelIndex(StartX), PixelIndex(StartY), PixelIndex(x), PixelIndex(y));
  if (GenerationOn()) WriteLineSegment(x, y);
}

void Tramolux::WriteLineSegment(float x, float y) {
  // A line written by another generator since ends the open LINE line: the
  // segment would otherwise be glued onto that line. So does a listing the
  // user emptied: it would begin with a line without a number.
  if (LineModeSegments != 0 && (LinesStarted() != line_mode_line_ || Text3.Length() == 0)) {
    LineModeSegments = 0;
  }
  ++LineModeSegments;
  const std::string segment = LineSegmentText(StartX, StartY, x, y);
  if (LineModeSegments == 1) {
    AppendNumberedLine(segment);
    line_mode_line_ = LinesStarted();
  } else {
    AppendToListing(segment);
  }
  if (LineModeSegments == kLineSegmentsPerLine) {
    LineModeSegments = 0;
    AdvanceLineNumber();
  } else {
    AppendToListing(": ");
  }
  FocusListing();
  RevealListingEnd();
}

void Tramolux::ChainPress(float x, float y) {
  StartX = x;
  StartY = y;
}

void Tramolux::ChainRelease(float x, float y) {
  const bool written = OnScreen(x, y) && OnScreen(StartX, StartY) && GenerationOn();
  // A line written by another generator since ends the chain's line (it may
  // even have cleared the Spectrum's screen and moved its pen), and so does
  // a listing the user emptied: this stroke opens the chain anew.
  if (written && ChainState != 0 && (LinesStarted() != chain_line_ || Text3.Length() == 0)) {
    ChainState = 0;
  }
  // An open chain goes on from where its last written stroke ended, on the
  // screen as in the BASIC; any other stroke is drawn where it was dragged.
  const bool continues = written && ChainState != 0;
  const float from_x = continues ? chain_end_x_ : StartX;
  const float from_y = continues ? chain_end_y_ : StartY;
  screen_.DrawLine(PixelIndex(from_x), PixelIndex(from_y), PixelIndex(x), PixelIndex(y),
                   InkScreenColour());
  if (written) WriteChainStroke(x, y);
}

void Tramolux::WriteChainStroke(float x, float y) {
  if (ChainState == 0) {
    AppendNumberedLine(LineSegmentText(StartX, StartY, x, y));
    // A wrap left over from an earlier chain must not take this chain's
    // first separator.
    ChainLineWrapped = false;
  } else {
    if (!ChainLineWrapped) AppendToListing(": ");
    AppendToListing("DRAW " + OffsetText(chain_end_x_, chain_end_y_, x, y));
    ChainLineWrapped = false;
  }
  ++ChainState;
  if (ChainState == kChainWrap) {
    ChainState = 1;
    ChainLineWrapped = true;
    AdvanceLineNumber();
    StartBareNumberedLine();
    AppendToListing(" ");
  }
  chain_line_ = LinesStarted();
  chain_end_x_ = x;
  chain_end_y_ = y;
  FocusListing();
  RevealListingEnd();
}

}  // namespace core
