// The fills in the window: the press paints a fill's first row, and the
// idle timer each further row, so STOP, the timers and the other buttons
// work between them. A whole fill is one undo step, also when STOPped: the
// press commits it, and the rows after it join it when the fill ends.
#include <chrono>

#include "core/tramolux.h"

namespace core {

namespace {
// What a fill drew so far shows at most once a frame, not after every row:
// a code box lays itself out again for each change.
constexpr auto kFillFrame = std::chrono::milliseconds(16);
}  // namespace

void Tramolux::FillPress(float x, float y, int step) {
  if (fill_tool_.Press(doc_, *this, x, y, step)) TimerFill.SetEnabled(true);
  fill_shown_ = std::chrono::steady_clock::now();  // the press's edit shows the first row
}

void Tramolux::TimerFill_Timer() {
  // Not inside an edit (a message box it shows lets the timer run): later.
  if (document_.Editing() || document_.History().InTransaction()) return;
  if (!fill_tool_.Running()) {
    TimerFill.SetEnabled(false);
    return;
  }
  bool more = false;
  document_.ContinueLastStep([&] { more = fill_tool_.NextRow(doc_, *this); });
  if (!more) {
    EndFill();
    return;
  }
  const auto now = std::chrono::steady_clock::now();
  if (now - fill_shown_ >= kFillFrame) {
    Present();
    fill_shown_ = now;
  }
}

void Tramolux::EndFill() {
  fill_tool_.End();
  TimerFill.SetEnabled(false);
  document_.AmendLastStep();
  Present();
}

void Tramolux::EndFillOnClose() {
  if (fill_tool_.Running()) EndFill();
}

void Tramolux::Command37_Click() {
  StopFill();
  Edit("STOP", [this] { FinishChain(); });
}

void Tramolux::StopFill() {
  gesture_.FillStopRequested = true;
}

}  // namespace core
