#include "ui/qt/timer.h"

#include "ui/qt/handler.h"

namespace ui::qt {

QtTimer::QtTimer(const ControlSpec& spec)
    : name_(spec.name), on_timer_(spec.on.timer), enabled_(spec.enabled), idle_(spec.idle) {
  // An idle timer is Qt's zero timer: it fires once the event queue is empty.
  timer_.setInterval(idle_ ? 0 : spec.interval_ms);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    ++ticks_;
    RunHandler(on_timer_);
  });
  // A timer with no interval never fires, as on the classic platform.
  if (enabled_ && (idle_ || spec.interval_ms > 0)) timer_.start();
}

void QtTimer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (enabled_ && (idle_ || timer_.interval() > 0)) {
    timer_.start();
  } else {
    timer_.stop();
  }
}

void QtTimer::Silence() {
  on_timer_ = nullptr;
  timer_.stop();
}

}  // namespace ui::qt
