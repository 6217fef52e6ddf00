#include "ui/contract/headless_driver.h"

#include <cstdlib>

namespace ui::contract {

headless::HeadlessWindow& HeadlessDriver::Headless(Window& window) {
  return static_cast<headless::HeadlessWindow&>(window);
}

Window& HeadlessDriver::Open(const WindowSpec& spec) {
  Window& window = platform_.CreateWindow(spec);
  window.Show(false);
  return window;
}

void HeadlessDriver::Click(Window& window, const std::string& name) {
  Headless(window).Click(name);
}

void HeadlessDriver::DoubleClick(Window& window, const std::string& name) {
  // The window system reports a click before the double click.
  Headless(window).Click(name);
  Headless(window).DblClick(name);
}

void HeadlessDriver::ClickItem(Window& window, const std::string& name, const std::string& item) {
  Headless(window).Select(name, item);
}

void HeadlessDriver::DoubleClickItem(Window& window, const std::string& name,
                                     const std::string& item) {
  Headless(window).Select(name, item);
  Headless(window).DblClick(name);
}

void HeadlessDriver::Focus(Window& window, const std::string& name) {
  Headless(window).FocusByKeyboard(name);
}

void HeadlessDriver::PressKey(Window& window, const std::string& name, Key key) {
  Headless(window).PressKey(name, key);
}

void HeadlessDriver::Type(Window& window, const std::string& name, const std::string& text) {
  Headless(window).Type(name, text);
}

void HeadlessDriver::TypeKeys(Window& window, const std::string& name, const std::string& text) {
  Headless(window).TypeKeys(name, text);
}

void HeadlessDriver::ScrollText(Window& window, const std::string& name, bool to_end) {
  Headless(window).ScrollText(name, to_end);
}

std::string HeadlessDriver::HeardName(Window& window, const std::string& name) {
  return window.Get<Control>(name).AccessibleName();
}

std::string HeadlessDriver::HeardDescription(Window& window, const std::string& name) {
  return window.Get<Control>(name).AccessibleDescription();
}

void HeadlessDriver::ChooseMenuEntry(Window& window, const std::string& entry) {
  Headless(window).Click(entry);
}

void HeadlessDriver::PressShortcut(Window& window, const std::string& keys) {
  Headless(window).PressShortcut(keys);
}

void HeadlessDriver::Reach(Window& window, int x, int y) {
  if (x != pointer_x_ || y != pointer_y_) Move(window, x, y);
}

void HeadlessDriver::Press(Window& window, int x, int y, int button) {
  Reach(window, x, y);
  Headless(window).MouseDown(x, y, button);
}

void HeadlessDriver::Move(Window& window, int x, int y) {
  pointer_x_ = x;
  pointer_y_ = y;
  Headless(window).MouseMove(x, y);
}

void HeadlessDriver::Release(Window& window, int x, int y, int button) {
  Reach(window, x, y);
  Headless(window).MouseUp(x, y, button);
}

Rgb HeadlessDriver::ShownOnScreen(Window& window, const std::string& name, int x, int y) {
  return window.Get<ScreenControl>(name).Surface().Shown(x, y);
}

void HeadlessDriver::DoubleClickScreen(Window& window, int x, int y) {
  Reach(window, x, y);
  Headless(window).MouseDoubleClick(x, y);
}

void HeadlessDriver::TurnWheel(Window& window, int x, int y, int notches) {
  Reach(window, x, y);
  for (int notch = 0; notch < std::abs(notches); ++notch) {
    Headless(window).MouseWheel(x, y, notches > 0 ? 1 : -1);
  }
}

void HeadlessDriver::PressWidgetPixel(Window& window, int px, int py) {
  Headless(window).WidgetMouseMove(px, py);
  Headless(window).WidgetMouseDown(px, py);
}

void HeadlessDriver::MoveWidgetPixel(Window& window, int px, int py) {
  Headless(window).WidgetMouseMove(px, py);
}

void HeadlessDriver::ReleaseWidgetPixel(Window& window, int px, int py) {
  Headless(window).WidgetMouseUp(px, py);
}

void HeadlessDriver::CloseBox(Window& window) {
  Headless(window).UserClose();
}

void HeadlessDriver::ResizeByUser(Window& window, int width, int height) {
  Headless(window).UserResize(width, height);
}

void HeadlessDriver::LetTimerTick(Window& window, const std::string& name, int times) {
  Headless(window).FireTimer(name, times);
}

void HeadlessDriver::WhenMessageBox(Answer answer, std::function<void()> meanwhile) {
  platform_.QueueAnswer(answer, std::move(meanwhile));
}

std::vector<std::string> HeadlessDriver::MessagesShown() const {
  std::vector<std::string> shown;
  for (const auto& message : platform_.Messages())
    shown.push_back(message.title + " | " + message.text);
  return shown;
}

}  // namespace ui::contract
