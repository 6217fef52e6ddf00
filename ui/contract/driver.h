// A user at the keyboard and mouse of one platform, for the contract suite:
// the same case acts through this on the headless platform and on the Qt
// one, and must see the same handlers run. Each driver does what a user
// does on its platform: on Qt, real mouse and key events.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/form.h"
#include "ui/headless/headless_control.h"
#include "ui/platform.h"

namespace ui::contract {

// The keys a case presses: up, down, Home, End, Enter.
using Key = headless::Key;

class Driver {
 public:
  virtual ~Driver() = default;

  virtual Platform& GetPlatform() = 0;

  // Builds the window from its declaration and shows it, ready for input.
  virtual Window& Open(const WindowSpec& spec) = 0;

  // A click (press and release of the left button) on the control.
  virtual void Click(Window& window, const std::string& name) = 0;
  // A double click on a label or picture: the window system reports the
  // click, then the double click.
  virtual void DoubleClick(Window& window, const std::string& name) = 0;
  // A click, or a double click, on an entry of a list or file list.
  virtual void ClickItem(Window& window, const std::string& name, const std::string& item) = 0;
  virtual void DoubleClickItem(Window& window, const std::string& name,
                               const std::string& item) = 0;
  // The user moves the focus to the control with the keyboard.
  virtual void Focus(Window& window, const std::string& name) = 0;
  // A key pressed on the control, which takes the focus first (as by Tab)
  // when it lacks it.
  virtual void PressKey(Window& window, const std::string& name, Key key) = 0;
  // Clicks into the text box, replaces its whole text by typing `text` and
  // leaves the box, so that nothing holds the focus.
  virtual void Type(Window& window, const std::string& name, const std::string& text) = 0;
  // Keystrokes into the text box, which takes the focus first (as by Tab)
  // when it lacks it: each character goes in at the caret; the focus stays.
  virtual void TypeKeys(Window& window, const std::string& name, const std::string& text) = 0;
  // The mouse wheel over a text box scrolls its view to the start of the
  // text, or to its end; the focus and the caret stay.
  virtual void ScrollText(Window& window, const std::string& name, bool to_end) = 0;
  // The user opens the menu of this entry in the window's menu bar and
  // clicks the entry; a menu that does not open, or an entry that takes no
  // click, leaves the menu closed again and nothing run.
  virtual void ChooseMenuEntry(Window& window, const std::string& entry) = 0;
  // A key combination ("Ctrl+Z", ui/shortcut.h) pressed in the window,
  // wherever its focus is.
  virtual void PressShortcut(Window& window, const std::string& keys) = 0;

  // The mouse on the window's screen control, in screen pixels.
  virtual void Press(Window& window, int x, int y, int button = kLeftButton) = 0;
  virtual void Move(Window& window, int x, int y) = 0;
  virtual void Release(Window& window, int x, int y, int button = kLeftButton) = 0;
  virtual void DoubleClickScreen(Window& window, int x, int y) = 0;
  // The mouse wheel turned over the screen at (x, y), `notches` whole
  // notches away from the user (negative: towards).
  virtual void TurnWheel(Window& window, int x, int y, int notches) = 0;
  // The colour the user sees at screen pixel (x, y) of the screen control
  // `name`, once the window showed its last change.
  virtual Rgb ShownOnScreen(Window& window, const std::string& name, int x, int y) = 0;
  // The left button on the screen control at widget pixel (px, py), whatever
  // its zoom. A press moves the pointer there first; a release lets go
  // where the pointer is. The driver's record of the pointer in screen
  // pixels is left as it was.
  virtual void PressWidgetPixel(Window& window, int px, int py) = 0;
  virtual void MoveWidgetPixel(Window& window, int px, int py) = 0;
  virtual void ReleaseWidgetPixel(Window& window, int px, int py) = 0;

  // The available area of the driver's display, as it set the display up.
  virtual Extent DisplayArea() const = 0;
  // What the platform's screen reader hears for the control: its name and
  // its description, as the accessibility layer hands them out.
  virtual std::string HeardName(Window& window, const std::string& name) = 0;
  virtual std::string HeardDescription(Window& window, const std::string& name) = 0;

  // Lets whatever the window system does on its own after the logic's last
  // call happen (activating a window shown, repainting).
  virtual void Settle() = 0;

  // The window's close box.
  virtual void CloseBox(Window& window) = 0;
  // The user drags the window's frame until it has this outer size.
  virtual void ResizeByUser(Window& window, int width, int height) = 0;

  // Lets the timer tick `times` times, as time passing would.
  virtual void LetTimerTick(Window& window, const std::string& name, int times) = 0;

  // The next message box the user sees: `meanwhile` runs while it is shown,
  // then the user answers it. Boxes nobody planned for get OK (Retry when
  // they have no OK).
  virtual void WhenMessageBox(Answer answer, std::function<void()> meanwhile = {}) = 0;
  // "TITLE | TEXT" of every message box shown so far.
  virtual std::vector<std::string> MessagesShown() const = 0;
};

}  // namespace ui::contract
