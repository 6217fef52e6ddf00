// PLOT, LINE and the DRAW chain: what a press and a release paint and write,
// and PLOT's freehand path while its button is held.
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
// A freehand line holds its PLOT and up to fifteen DRAWs; so does each
// continuation line (fifteen DRAWs).
constexpr int kFreehandDrawsPerLine = 15;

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
  StartX = x;
  StartY = y;
  freehand_on_screen_ = false;
  freehand_line_open_ = false;
  freehand_written_ = false;
  FreehandTo(x, y);
  ShowPointerPosition(x, y);
}

// The path is written as it goes, not at the release: after every action the
// listing draws what the screen shows, and a line another generator writes
// while the button is held (an INK change) falls where it happened.
void Tramolux::FreehandTo(float x, float y) {
  // Off the screen the path breaks: the Spectrum could not follow it there.
  if (!OnScreen(x, y)) {
    freehand_on_screen_ = false;
    return;
  }
  const bool generating = GenerationOn();
  if (!freehand_on_screen_) {
    screen_.SetPixel(PixelIndex(x), PixelIndex(y), InkScreenColour());
    if (generating) WriteFreehandPlot(x, y);
  } else if (x != freehand_x_ || y != freehand_y_) {
    screen_.DrawLineWithoutStart(PixelIndex(freehand_x_), PixelIndex(freehand_y_), PixelIndex(x),
                                 PixelIndex(y), InkScreenColour());
    if (generating) WriteFreehandDraw(x, y);
  }
  // What is drawn while code generation is off leaves the Spectrum's pen
  // behind: the path's next written step starts with a PLOT again.
  if (!generating) freehand_line_open_ = false;
  freehand_on_screen_ = true;
  freehand_x_ = x;
  freehand_y_ = y;
}

void Tramolux::WriteFreehandPlot(float x, float y) {
  AdvanceLineNumber();
  AppendNumberedLine(" PLOT " + PointText(x, y));
  freehand_line_ = LinesStarted();
  freehand_line_open_ = true;
  freehand_draws_ = 0;
  freehand_written_ = true;
  // The Spectrum's pen has moved: an open chain cannot go on from its end.
  ChainState = 0;
  RevealListingEnd();
}

void Tramolux::WriteFreehandDraw(float x, float y) {
  // A line written by another generator since (which may have moved the
  // Spectrum's pen or cleared its screen), or a listing the user emptied,
  // ends the open line: the path goes on from a PLOT of where it stands.
  if (!freehand_line_open_ || LinesStarted() != freehand_line_ || Text3.Length() == 0) {
    WriteFreehandPlot(freehand_x_, freehand_y_);
  }
  const std::string draw = "DRAW " + OffsetText(freehand_x_, freehand_y_, x, y);
  if (freehand_draws_ == kFreehandDrawsPerLine) {
    AdvanceLineNumber();
    AppendNumberedLine(" " + draw);
    freehand_line_ = LinesStarted();
    freehand_draws_ = 0;
  } else {
    AppendToListing(": " + draw);
  }
  ++freehand_draws_;
  RevealListingEnd();
}

void Tramolux::PlotRelease(float, float) {
  PlotButtonDown = false;
  freehand_on_screen_ = false;
  freehand_line_open_ = false;
  // A stroke that wrote leaves its last line behind it, one number on.
  if (freehand_written_) AdvanceLineNumber();
  freehand_written_ = false;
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
  // A stroke with an end off the screen is neither painted nor written, as
  // LINE's: the Spectrum cannot draw it. The chain stays where it was.
  if (!OnScreen(x, y) || !OnScreen(StartX, StartY)) return;
  const bool written = GenerationOn();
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
