// The headless window system: every control keeps plain state that tests
// read back, and the user's actions are methods that tests and the scenario
// runner call. No toolkit, no display. This header brings in the whole of
// it: the controls, the window with its user actions, the services.
//
// Conventions, meant to hold for every platform:
// - Setting a value from the logic never runs a handler. Handlers run only
//   for the user actions below, and for focus moves.
// - One control of the whole platform holds the focus. Moving it (SetFocus
//   or a user action) runs the lost-focus handler of the old holder, then
//   the got-focus handler of the new one, synchronously. Hiding a window
//   does not move the focus. The logic's SetFocus on a kind that cannot hold
//   the focus (label, frame, picture, shape, timer), or on a
//   disabled or hidden control, does nothing.
// - User actions that cannot be done now are refused (see headless_window.h).
// - Text boxes hold their text byte for byte (CR LF stays CR LF); caret and
//   selection positions are byte offsets into Text().
// - Colours a ControlSpec leaves open: white behind text boxes and lists,
//   240,240,240 behind everything else, black letters; a shape is filled
//   with its back colour, black when none. Windows start at 640 x 480.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/file_pattern.h"
#include "ui/headless/headless_control.h"
#include "ui/headless/headless_controls.h"
#include "ui/headless/headless_file_lists.h"
#include "ui/headless/headless_lists.h"
#include "ui/headless/headless_services.h"
#include "ui/headless/headless_text_box.h"
#include "ui/headless/headless_window.h"

namespace ui::headless {

class HeadlessPlatform final : public HeadlessServices {
 public:
  HeadlessPlatform();
  HeadlessPlatform(const HeadlessPlatform&) = delete;
  HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;
  ~HeadlessPlatform() override;

  // Window names are unique: a second window of the same name is a fault
  // (std::logic_error), as is a repeated control name inside a window.
  ui::Window& CreateWindow(const WindowSpec& spec) override;
  ui::Window* FindWindow(const std::string& name) override;
  // The window of this name; throws std::runtime_error when there is none.
  HeadlessWindow& Window(const std::string& name);
  const std::vector<std::unique_ptr<HeadlessWindow>>& Windows() const { return windows_; }

  // The control holding the focus, nullptr for none.
  HeadlessControl* Focused() const { return focused_; }
  // The window shown modally last that is still shown; it alone takes input.
  HeadlessWindow* ModalWindow() const;

  // The drives that drive lists show: ui::DriveNames() unless set; the
  // fallback drive "C:" is always the first.
  const std::vector<std::string>& Drives() const { return drives_; }
  void SetDrives(std::vector<std::string> drives);

  // Moves the focus to `control` (nullptr: to nobody), running the handlers.
  void MoveFocus(HeadlessControl* control);

  // Runs a handler of a window. Once the outermost one returned, the window
  // system is idle: the enabled idle timers tick, one tick at a time, each
  // after the pending events (ProcessPendingEvents, so that a test acts
  // between two ticks), until none is enabled. Handlers that run meanwhile
  // start no ticks of their own. A timer that ticks more than
  // kMaxIdleTicks times in a row is a fault (std::runtime_error).
  void RunHandler(const std::function<void()>& handler);
  static constexpr int kMaxIdleTicks = 100'000;

 private:
  friend class HeadlessWindow;
  void RunIdleTimers();
  HeadlessTimer* RunningIdleTimer() const;
  int handler_depth_ = 0;
  bool idle_ticking_ = false;

  std::vector<std::unique_ptr<HeadlessWindow>> windows_;
  HeadlessControl* focused_ = nullptr;
  HeadlessControl* arriving_ = nullptr;  // focused, its got-focus not run yet
  std::uint64_t show_counter_ = 0;

  std::vector<std::string> drives_;
};

}  // namespace ui::headless
