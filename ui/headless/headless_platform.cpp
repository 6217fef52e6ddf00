#include "ui/headless/headless_platform.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include "ui/file_system.h"
#include "ui/translated.h"

namespace ui::headless {

HeadlessPlatform::HeadlessPlatform() : drives_(DriveNames()) {}
HeadlessPlatform::~HeadlessPlatform() = default;

ui::Window& HeadlessPlatform::CreateWindow(const WindowSpec& spec) {
  if (FindWindow(spec.name) != nullptr) {
    throw std::logic_error("a window " + spec.name + " exists already");
  }
  windows_.push_back(std::make_unique<HeadlessWindow>(*this, Translated(spec)));
  return *windows_.back();
}

ui::Window* HeadlessPlatform::FindWindow(const std::string& name) {
  for (const auto& window : windows_) {
    if (window->Name() == name) return window.get();
  }
  return nullptr;
}

void HeadlessPlatform::RunHandler(const std::function<void()>& handler) {
  ++handler_depth_;
  try {
    handler();
  } catch (...) {
    --handler_depth_;
    throw;
  }
  --handler_depth_;
  if (handler_depth_ == 0) RunIdleTimers();
}

HeadlessTimer* HeadlessPlatform::RunningIdleTimer() const {
  for (const auto& window : windows_) {
    if (HeadlessTimer* timer = window->RunningIdleTimer()) return timer;
  }
  return nullptr;
}

void HeadlessPlatform::RunIdleTimers() {
  if (idle_ticking_) return;
  idle_ticking_ = true;
  struct Ticking {
    bool& ticking;
    ~Ticking() { ticking = false; }
  } ticking{idle_ticking_};
  for (int ticks = 0; RunningIdleTimer() != nullptr; ++ticks) {
    if (ticks == kMaxIdleTicks) {
      throw std::runtime_error("the idle timer " + RunningIdleTimer()->Name() + " never stopped");
    }
    ProcessPendingEvents();  // what the user did meanwhile
    HeadlessTimer* timer = RunningIdleTimer();
    if (timer == nullptr) return;
    UserActionStarts();
    ++handler_depth_;
    try {
      timer->Spec().on.timer();
    } catch (...) {
      --handler_depth_;
      throw;
    }
    --handler_depth_;
  }
}

void HeadlessPlatform::SetDrives(std::vector<std::string> drives) {
  drives.erase(std::remove(drives.begin(), drives.end(), kFallbackDrive), drives.end());
  drives.insert(drives.begin(), kFallbackDrive);
  drives_ = std::move(drives);
}

HeadlessWindow& HeadlessPlatform::Window(const std::string& name) {
  ui::Window* window = FindWindow(name);
  if (window == nullptr) throw std::runtime_error("there is no window " + name);
  return static_cast<HeadlessWindow&>(*window);
}

HeadlessWindow* HeadlessPlatform::ModalWindow() const {
  HeadlessWindow* modal = nullptr;
  for (const auto& window : windows_) {
    if (window->IsModal() && (modal == nullptr || window->shown_order_ > modal->shown_order_)) {
      modal = window.get();
    }
  }
  return modal;
}

void HeadlessPlatform::MoveFocus(HeadlessControl* control) {
  if (focused_ == control) return;
  HeadlessControl* previous = focused_;
  // A control whose got-focus has not run yet (the lost-focus handler of the
  // one before moved the focus on) does not run its lost-focus either.
  const bool previous_arrived = previous != arriving_;
  focused_ = control;
  arriving_ = control;
  if (previous != nullptr && previous_arrived) {
    previous->Owner().RunHandler(previous->Spec().on.lost_focus);
  }
  if (control != nullptr && focused_ == control) {
    arriving_ = nullptr;
    control->Owner().RunHandler(control->Spec().on.got_focus);
  }
}

}  // namespace ui::headless
