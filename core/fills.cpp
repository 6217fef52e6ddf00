// The fills in the window: the fill tool runs on the press, letting pending
// events run after every row, so STOP, the timers and the other buttons work
// during a long fill. A whole fill is one undo step, also when STOPped.
#include "core/tramolux.h"

namespace core {

void Tramolux::FillPress(float x, float y, int step) {
  // However the press ends, the window (if it is still there) is free for
  // the next press afterwards.
  const std::shared_ptr<const bool> alive = alive_;
  struct Holding {
    Tramolux& window;
    const std::shared_ptr<const bool>& alive;
    ~Holding() {
      if (*alive) window.fill_running_ = false;
    }
  } holding{*this, alive};
  fill_running_ = true;
  fill_closing_ = false;
  fill_shown_ = {};
  fill_tool_.Press(doc_, *this, x, y, step);
}

void Tramolux::EndFillOnClose() {
  if (fill_running_) fill_closing_ = true;
}

void Tramolux::Command37_Click() {
  StopFill();
  Edit("STOP", [this] { FinishChain(); });
}

void Tramolux::StopFill() {
  FillStopRequested = true;
}

}  // namespace core
