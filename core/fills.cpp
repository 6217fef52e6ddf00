// The fills in the window: the press paints a fill's first row, and the
// idle timer each further row, so STOP, the timers and the other buttons
// work between them. A whole fill is one undo step, also when STOPped: the
// press commits it, and the rows after it join it when the fill ends.
#include <chrono>

#include "core/screen_panel.h"

namespace core {

namespace {
// What a fill drew so far shows at most once a frame, not after every row:
// a code box lays itself out again for each change.
constexpr auto kFillFrame = std::chrono::milliseconds(16);
}  // namespace

void ScreenPanel::FillPress(float x, float y, int step) {
  if (fill_tool_.Press(Doc(), *this, x, y, step)) TimerFill->SetEnabled(true);
  fill_shown_ = std::chrono::steady_clock::now();  // the press's edit shows the first row
}

void ScreenPanel::TimerFill_Timer() {
  // Not inside an edit (a message box it shows lets the timer run): later.
  if (context_.document.Editing() || context_.document.History().InTransaction()) return;
  if (!fill_tool_.Running()) {
    TimerFill->SetEnabled(false);
    return;
  }
  bool more = false;
  context_.document.ContinueLastStep([&] { more = fill_tool_.NextRow(Doc(), *this); });
  if (!more) {
    EndFill();
    return;
  }
  const auto now = std::chrono::steady_clock::now();
  if (now - fill_shown_ >= kFillFrame) {
    context_.document.Present();
    fill_shown_ = now;
  }
}

void ScreenPanel::EndFill() {
  fill_tool_.End();
  TimerFill->SetEnabled(false);
  context_.document.AmendLastStep();
  context_.document.Present();
}

void ScreenPanel::EndFillOnClose() {
  if (fill_tool_.Running()) EndFill();
}

void ScreenPanel::Command37_Click() {
  StopFill();
  Edit("STOP", [this] { FinishChain(); });
}

void ScreenPanel::StopFill() {
  gesture_.FillStopRequested = true;
}

}  // namespace core
