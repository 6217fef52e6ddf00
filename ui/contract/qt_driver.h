// The contract's user on the Qt platform (offscreen): real mouse and key
// events through the window, as the window system would deliver them.
#pragma once

#include <QObject>
#include <QPoint>
#include <deque>
#include <memory>

#include "ui/contract/driver.h"
#include "ui/qt/platform.h"

class QWidget;
class QWindow;
class QMessageBox;

namespace ui::contract {

class QtDriver : public Driver {
 public:
  static constexpr const char* kName = "Qt";

  QtDriver();
  ~QtDriver() override;

  Platform& GetPlatform() override { return platform_; }
  // The offscreen display the test program configures (ui/qt/tests/test_main.cpp).
  Extent DisplayArea() const override { return {1920, 1080}; }
  Window& Open(const WindowSpec& spec) override;
  void Click(Window& window, const std::string& name) override;
  void DoubleClick(Window& window, const std::string& name) override;
  void ClickItem(Window& window, const std::string& name, const std::string& item) override;
  void DoubleClickItem(Window& window, const std::string& name, const std::string& item) override;
  void Focus(Window& window, const std::string& name) override;
  void PressKey(Window& window, const std::string& name, Key key) override;
  void Type(Window& window, const std::string& name, const std::string& text) override;
  void TypeKeys(Window& window, const std::string& name, const std::string& text) override;
  void ScrollText(Window& window, const std::string& name, bool to_end) override;
  std::string HeardName(Window& window, const std::string& name) override;
  std::string HeardDescription(Window& window, const std::string& name) override;
  void ChooseMenuEntry(Window& window, const std::string& entry) override;
  void PressShortcut(Window& window, const std::string& keys) override;
  void Press(Window& window, int x, int y, int button) override;
  void Move(Window& window, int x, int y) override;
  void Release(Window& window, int x, int y, int button) override;
  void DoubleClickScreen(Window& window, int x, int y) override;
  void TurnWheel(Window& window, int x, int y, int notches) override;
  Rgb ShownOnScreen(Window& window, const std::string& name, int x, int y) override;
  void PressWidgetPixel(Window& window, int px, int py) override;
  void MoveWidgetPixel(Window& window, int px, int py) override;
  void ReleaseWidgetPixel(Window& window, int px, int py) override;
  void Settle() override;
  void CloseBox(Window& window) override;
  void ResizeByUser(Window& window, int width, int height) override;
  void LetTimerTick(Window& window, const std::string& name, int times) override;
  void WhenMessageBox(Answer answer, std::function<void()> meanwhile) override;
  std::vector<std::string> MessagesShown() const override;

  // Called for every message box that shows up: records it and answers it.
  void BoxShown(QMessageBox& box);

 private:
  struct Plan {
    Answer answer;
    std::function<void()> meanwhile;
  };
  class BoxWatch;

  QWidget& WidgetOf(Window& window, const std::string& name);
  QWindow& HandleOf(Window& window);
  // A point of `widget` in the coordinates of its window.
  QPoint InWindow(QWidget& widget, QPoint point);
  ScreenControl& ScreenOf(Window& window);
  QPoint ScreenPoint(Window& window, int x, int y);
  QPoint WidgetPoint(Window& window, int px, int py);  // of the screen control
  // The pointer goes to (x, y) first, as a user's hand moves it there.
  void Reach(Window& window, int x, int y);
  void Reply(QMessageBox& box, const Plan& plan);

  qt::QtPlatform platform_;
  std::unique_ptr<BoxWatch> watch_;
  std::deque<Plan> plans_;
  std::vector<std::string> shown_;
  int pointer_x_ = -1000, pointer_y_ = -1000;
};

}  // namespace ui::contract
