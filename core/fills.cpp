// The solid and the two shade fills, run row by row on the press: from the
// seed row downwards on the screen, then upwards from the row above it. After
// every row pending events run, so STOP, the timers and the other buttons
// work during a long fill.
#include <optional>
#include <string>

#include "colours/palette.h"
#include "core/number_format.h"
#include "core/screen_coordinates.h"
#include "core/tramolux.h"

namespace core {

struct Tramolux::FillRun {
  std::optional<ui::Rgb> seed;  // none for a press off the screen: nothing matches
  ui::Rgb paint;
  int step = 1;  // painted columns: x divisible by step (1 solid, 2 dark, 3 light)
  int sx = 0;
  int sy = 0;
  bool alive = true;  // cleared when the window goes while the fill lets events run

  bool Shade() const { return step > 1; }
};

namespace {

// Fill segments that one line may hold before a shade row starts a new one:
// 30 shade segments are 90 statements, so that with what other generators
// wrote on the line it stays within the Spectrum's 127.
constexpr int kFillSegmentsSharingALine = 30;

// The offset from the seed of the first painted column at or right of it.
int FirstPaintedRight(int sx, int step) {
  return (step - sx % step) % step;
}

// The distance from the seed of the first painted column left of it.
int FirstPaintedLeft(int sx, int step) {
  return sx % step == 0 ? step : sx % step;
}

}  // namespace

void Tramolux::FillPress(float x, float y) {
  StartX = x;
  StartY = y;
  LineModeSegments = 0;
  FillStopRequested = false;
  screen_.SetDrawingColour(InkScreenColour());
  FillInkPalette =
      static_cast<std::int16_t>(InkBright == 1 && InkPalette > 0 ? InkPalette + 8 : InkPalette);
  FillRightCount = 0;
  FillLeftCount = 0;

  FillRun run;
  run.sx = PixelIndex(x);
  run.sy = PixelIndex(y);
  if (ui::Screen::Contains(run.sx, run.sy)) run.seed = seed_colour_;
  run.paint = colours::DisplayPalette(FillInkPalette);
  run.step = Option11.Value() ? 2 : Option12.Value() ? 3 : 1;
  FillSegmentsOnLine = 0;

  // However the press ends, the window (if it is still there) is free for
  // the next press afterwards.
  struct Holding {
    Tramolux& window;
    const bool& alive;
    ~Holding() {
      if (!alive) return;
      window.fill_running_ = false;
      window.paused_fill_alive_ = nullptr;
    }
  } holding{*this, run.alive};
  fill_running_ = true;
  fill_closing_ = false;
  paused_fill_alive_ = &run.alive;

  FillOutcome outcome = FillPart(run, true);
  if (outcome == FillOutcome::Continue) {
    FillRightCount = 0;
    FillLeftCount = 0;
    if (run.step != 2) FillSegmentsOnLine = 0;  // the dark shade keeps its count
    outcome = FillPart(run, false);
  }
  if (outcome == FillOutcome::Continue) {
    FocusListing();
    RevealListingEnd();
  }
}

// The rows at and below the seed (lower), or above it, for as long as the
// seed column keeps the seed colour.
Tramolux::FillOutcome Tramolux::FillPart(FillRun& run, bool lower) {
  const auto matches = [&](int x, int y) {
    return run.seed && ui::Screen::Contains(x, y) && screen_.Pixel(x, y) == *run.seed;
  };
  for (int y = lower ? run.sy : run.sy - 1; matches(run.sx, y); y += lower ? 1 : -1) {
    FillRow(run, y, lower);
    FillRightCount = 0;
    FillLeftCount = 0;
    if (const FillOutcome pause = FillPause(run); pause != FillOutcome::Continue) return pause;
  }
  return FillOutcome::Continue;
}

// One row: the matching run right of the seed column (itself included), then
// left of it, painted by the column rule and counted while generating.
void Tramolux::FillRow(FillRun& run, int y, bool lower) {
  const bool counting = GenerationOn();
  const auto scan = [&](int from, int direction, std::int16_t& count) {
    for (int x = from; ui::Screen::Contains(x, y) && screen_.Pixel(x, y) == *run.seed;
         x += direction) {
      if (x % run.step == 0) screen_.SetPixel(x, y, run.paint);
      if (counting) ++count;
    }
  };
  scan(run.sx, 1, FillRightCount);
  scan(run.sx - 1, -1, FillLeftCount);
  if (!counting) return;
  if (run.Shade()) {
    WriteShadeRow(run, y);
  } else {
    WriteSolidRow(run, y, lower);
  }
}

// A PLOT of the run's leftmost pixel and a DRAW exactly as long as the run,
// so the Spectrum paints the run and not one pixel more.
void Tramolux::WriteSolidRow(const FillRun& run, int y, bool lower) {
  const std::string segment = "PLOT " + FormatNumber(run.sx - FillLeftCount) + "," +
                              FormatNumber(175 - y) + ": DRAW " +
                              FormatNumber(FillRightCount + FillLeftCount - 1) + ",0:";
  if (lower && FillSegmentsOnLine == 0) {
    StartFillLine(" " + segment);
  } else if (lower) {
    AppendFillSegment(" " + segment, segment + " ");
  } else {
    AppendFillSegment(" " + segment, " " + segment);
  }
  ++FillSegmentsOnLine;
  if (FillSegmentsOnLine < 10) return;
  FillSegmentsOnLine = 0;
  AdvanceLineNumber();
  if (!lower) StartFillContinuationLine();
}

// Two FOR loops of PLOTs, from the painted columns nearest the seed outwards:
// the right half, then the left half.
void Tramolux::WriteShadeRow(const FillRun& run, int y) {
  const std::string step = FormatNumber(run.step);
  const std::string plot =
      ": PLOT " + FormatNumber(run.sx) + "+U," + FormatNumber(175 - y) + ": NEXT U";
  const std::string right = " FOR U=" + FormatNumber(FirstPaintedRight(run.sx, run.step)) + " TO " +
                            FormatNumber(FillRightCount - 1) + " STEP " + step + plot;
  // The row goes on a new line also when earlier fills have filled the line
  // it would continue: shade fill after shade fill continues the same line,
  // and a Spectrum line holds at most 127 statements.
  if (FillSegmentsOnLine > 8 || FillSegmentsOnLastLine() >= kFillSegmentsSharingALine) {
    AdvanceLineNumber();
    FillSegmentsOnLine = 0;
    StartFillLine(right);
  } else {
    AppendFillSegment(right, ":" + right);
  }
  ++FillSegmentsOnLine;
  ContinueFillLine(": FOR U=" + FormatNumber(-FirstPaintedLeft(run.sx, run.step)) + " TO " +
                   FormatNumber(-FillLeftCount) + " STEP -" + step + plot);
  ++FillSegmentsOnLine;
}

// A segment that continues the last line of the listing; into an empty
// listing it starts a numbered line instead, so that the listing never
// begins with a line without a number.
void Tramolux::AppendFillSegment(const std::string& starting_a_line,
                                 const std::string& continuing) {
  if (Text3.Length() == 0) {
    StartFillLine(starting_a_line);
  } else {
    ContinueFillLine(continuing);
  }
}

// The fills write through these three, which count the segments that fills
// have put on the last line of the listing.
void Tramolux::StartFillLine(const std::string& segment) {
  AppendNumberedLine(segment);
  NoteFillSegments(1);
}

void Tramolux::ContinueFillLine(const std::string& segment) {
  const int before = FillSegmentsOnLastLine();
  AppendToListing(segment);
  NoteFillSegments(before + 1);
}

// A new line holding only its number; the next segment follows it.
void Tramolux::StartFillContinuationLine() {
  StartBareNumberedLine();
  NoteFillSegments(0);
}

void Tramolux::NoteFillSegments(int segments) {
  fill_line_segments_ = segments;
  fill_listing_end_ = Text3.Length();
}

// Counted only while the listing ends where the fills left it: anything
// written since, or an edit, makes the last line another's.
int Tramolux::FillSegmentsOnLastLine() const {
  return Text3.Length() == fill_listing_end_ ? fill_line_segments_ : 0;
}

Tramolux::FillOutcome Tramolux::FillPause(const FillRun& run) {
  platform_.ProcessPendingEvents();
  if (!run.alive) return FillOutcome::Gone;  // the window went: touch nothing of it
  if (fill_closing_) {
    fill_closing_ = false;
    return FillOutcome::Ended;
  }
  if (FillStopRequested) {
    FillStopRequested = false;
    return FillOutcome::Ended;
  }
  return FillOutcome::Continue;
}

void Tramolux::EndFillOnClose() {
  if (fill_running_) fill_closing_ = true;
}

void Tramolux::Command37_Click() {
  FillStopRequested = true;
  Command43_Click();
}

}  // namespace core
