// The contract's user on the headless platform: its user-action methods.
#pragma once

#include "ui/contract/driver.h"
#include "ui/headless/headless_platform.h"

namespace ui::contract {

// Holds a headless platform of its own and the last screen position of the pointer, the only state
// the driver itself keeps between actions.
class HeadlessDriver : public Driver {
 public:
  // Cases build names from this, such as the temporary folder of the file lists, so it must stay
  // fit for a path and differ from the other driver's.
  static constexpr const char* kName = "Headless";

  // Set in the constructor, so the platform knows its display before a case can create a window
  // through it.
  HeadlessDriver() { platform_.SetAvailableDisplayArea(kDisplay); }
  Platform& GetPlatform() override { return platform_; }
  // The stand-in display the headless platform is told of.
  static constexpr Extent kDisplay{1600, 900};
  // The same constant the platform was given, so the two cannot drift apart.
  Extent DisplayArea() const override { return kDisplay; }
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
  // The default button is declared only in Driver, and defaults follow the static type: a call
  // through HeadlessDriver itself has to name the button.
  void Press(Window& window, int x, int y, int button) override;
  void Move(Window& window, int x, int y) override;
  void Release(Window& window, int x, int y, int button) override;
  void DoubleClickScreen(Window& window, int x, int y) override;
  void TurnWheel(Window& window, int x, int y, int notches) override;
  Rgb ShownOnScreen(Window& window, const std::string& name, int x, int y) override;
  void PressWidgetPixel(Window& window, int px, int py) override;
  void MoveWidgetPixel(Window& window, int px, int py) override;
  void ReleaseWidgetPixel(Window& window, int px, int py) override;
  // Empty because the actions are direct calls on the headless window, with no window system to
  // wait for.
  void Settle() override {}
  void CloseBox(Window& window) override;
  void ResizeByUser(Window& window, int width, int height) override;
  void LetTimerTick(Window& window, const std::string& name, int times) override;
  void WhenMessageBox(Answer answer, std::function<void()> meanwhile) override;
  std::vector<std::string> MessagesShown() const override;

 private:
  static headless::HeadlessWindow& Headless(Window& window);
  // The pointer goes to (x, y) first, as a user's hand moves it there.
  void Reach(Window& window, int x, int y);

  headless::HeadlessPlatform platform_;
  // Far outside the 1600 by 900 display, so the first press on a pixel there, even (0, 0), differs
  // from the record and sends a move first.
  int pointer_x_ = -1000, pointer_y_ = -1000;
};

}  // namespace ui::contract
