// A headless window: its controls in the order of the declaration, and the
// user's actions on them as methods that tests and the scenario runner call.
//
// A user action on a disabled or hidden control (or one inside a disabled or
// hidden frame), on a hidden window, or on any window but the one shown
// modally while a modal window is shown, is refused: it throws
// std::runtime_error naming the window and control, and changes nothing. So
// do an unknown control name, an action that does not fit the kind, and
// keys that name no key combination.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/form.h"
#include "ui/headless/headless_control.h"
#include "ui/platform.h"

namespace ui::headless {

class HeadlessPlatform;
class HeadlessTimer;

class HeadlessWindow final : public ui::Window {
 public:
  HeadlessWindow(HeadlessPlatform& platform, const WindowSpec& spec);
  HeadlessWindow(const HeadlessWindow&) = delete;
  HeadlessWindow& operator=(const HeadlessWindow&) = delete;

  const std::string& Name() const override { return spec_.name; }
  std::string Caption() const override { return caption_; }
  void SetCaption(const std::string& caption) override { caption_ = caption; }
  void Show(bool modal) override;
  void Hide() override;
  bool IsShown() const override { return shown_; }
  void BringToFront() override { ++brought_to_front_; }
  // Hides the window (if shown) and runs the unload handler, also for a
  // window that was hidden already; a Close from inside the unload handler
  // does nothing.
  void Close() override;
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void Resize(int width, int height) override;
  // Headless windows have no frame: the inside is the whole window.
  int InnerWidth() const override { return width_; }
  int InnerHeight() const override { return height_; }
  ui::Control* Find(const std::string& name) override;
  void Silence() override;

  HeadlessPlatform& Platform() const { return platform_; }
  // Runs a handler of this window's declaration, unless it was silenced.
  void RunHandler(const std::function<void()>& handler) const;
  void RunHandler(const std::function<void(const MouseEvent&)>& handler,
                  const MouseEvent& event) const;
  // An enabled idle timer with a handler to run, unless silenced; nullptr for none.
  HeadlessTimer* RunningIdleTimer() const;
  bool IsModal() const { return shown_ && modal_; }
  int BroughtToFront() const { return brought_to_front_; }
  // Controls in the order of the declaration.
  const std::vector<std::unique_ptr<HeadlessControl>>& Controls() const { return controls_; }
  HeadlessControl* FindControl(const std::string& name) const;
  // The control of this name; throws std::runtime_error when there is none.
  HeadlessControl& Control(const std::string& name) const;

  // User actions. Each throws std::runtime_error when it is refused (see the
  // top of this file). A click (of any kind below, scrolling included) that
  // takes the focus goes no further when a lost-focus handler showed a
  // message box meanwhile: the user let go of the button while it was shown.
  //
  // A click: a focusable control takes the focus first; a check box then
  // toggles, an option button becomes selected
  // (the others of its container are deselected); then the click handler
  // runs, also on an option button that was selected already. A menu entry
  // is chosen: a checkable one toggles, then its click handler runs; the
  // focus stays. A timer, a progress bar or a menu takes no click (nor double
  // click, nor does a menu entry): refused.
  void Click(const std::string& name);
  // A double click: the focus as for a click, then only the dbl_click
  // handler (a test that wants the click too calls Click first). On the
  // screen it needs a position: MouseDoubleClick.
  void DblClick(const std::string& name);
  // Typing into a text box (refused when it is locked): it takes the focus,
  // its text becomes `text` cut at MaxLength() characters with the caret
  // after it, the change handler runs (once, also when the text did not
  // change), then the box loses the focus to nobody (its lost-focus handler
  // runs).
  void Type(const std::string& name, const std::string& text);
  // Picking an entry. A list box or drop-down list: the item of this exact
  // text is selected and the click handler runs. A file list: the listed
  // file of this name is selected and the click handler runs. A drive list:
  // the drive of this name becomes current and the change handler runs. A
  // folder list: `text` is a sub-folder name, "..", or an absolute path of an
  // existing folder; it becomes the path and the change handler runs.
  // The control takes the focus first.
  void Select(const std::string& name, const std::string& text);
  // Moving a scroll bar: it takes the focus, the value is kept within
  // minimum..maximum, then the change handler runs.
  void Scroll(const std::string& name, int value);
  // The user scrolls a text box's view to the start of its text, or to its
  // end (by the wheel or the scroll bar); the focus and the caret stay.
  void ScrollText(const std::string& name, bool to_end);
  // Time passing: the timer handler runs `times` times, each time only while
  // the timer is enabled and has an interval (an idle timer has none: its
  // ticks run on their own, see HeadlessPlatform::RunHandler). Not a user action: hidden
  // windows and modal windows do not stop it.
  void FireTimer(const std::string& name, int times);
  // The mouse on the window's screen control (the one of Kind::Screen), in
  // screen units, passed on unchanged. A press gives the screen the focus
  // first; when a lost-focus handler showed a message box meanwhile and the
  // button went up while it was shown, the press is dropped. A move reports
  // the buttons held since their press unless `buttons` says otherwise; a
  // release lets go of its button. While a message box is shown, moves and
  // releases go to the box: they only let go of the button.
  void MouseDown(double x, double y, int button = kLeftButton, int shift = 0);
  void MouseMove(double x, double y, std::optional<int> buttons = std::nullopt, int shift = 0);
  void MouseUp(double x, double y, int button = kLeftButton, int shift = 0);
  // The wheel turned `notches` over the screen at (x, y), away from the user
  // positive; the buttons held go with it. Nothing while a message box is shown.
  void MouseWheel(double x, double y, int notches);
  // The same in widget pixels of the screen control at its zoom: each
  // position is mapped to its screen pixel as ui::Screen::FromWidget does.
  void WidgetMouseDown(int px, int py, int button = kLeftButton);
  void WidgetMouseMove(int px, int py);
  void WidgetMouseUp(int px, int py, int button = kLeftButton);
  // As the window system reports a double click: press, release, press, release.
  void MouseDoubleClick(double x, double y, int button = kLeftButton, int shift = 0);
  // The user moves the focus to a control with the keyboard (Tab).
  void FocusByKeyboard(const std::string& name);
  // A key pressed on a file list, which takes the focus first, as by Tab,
  // when it lacks it. An arrow key, Home or End moves the highlight
  // (HeadlessFileList::MoveSelection) and, when another file is selected,
  // runs the click handler as a click on it would; Enter on a selected file
  // runs the dbl_click handler, as a double click does.
  void PressKey(const std::string& name, Key key);
  // Keystrokes into a text box (refused when it is locked), which takes the
  // focus first, as by Tab, when it lacks it: each character of `text`
  // replaces the selection, or goes in at the caret, and the change handler
  // runs for each one that changed the text (a character beyond MaxLength()
  // changes nothing). The focus stays; keystrokes after a handler moved it
  // away are lost.
  void TypeKeys(const std::string& name, const std::string& text);
  // A key combination pressed wherever the focus is ("ctrl+z": any letter
  // case, ui/shortcut.h). A shortcut of the window's declaration runs its
  // handler; the focus stays where it was. Other combinations go to the
  // text box of this window holding the focus, if any: Ctrl+X cuts the
  // selection to the clipboard, Ctrl+C copies it, Ctrl+V pastes the
  // clipboard's text over it (as far as it fits MaxLength()), Ctrl+A selects
  // everything; a cut or paste that changed the text runs the change
  // handler; a locked box only copies and selects. Anything else does
  // nothing: a text box has no undo or redo of its own.
  // A letter (ui::NormalLetterKey) types itself, small, into a text box of
  // this window the user types in holding the focus; elsewhere it runs the
  // window's letter key, if it declares one.
  void PressShortcut(const std::string& keys);
  // The key combinations of the declaration, spelled as ui::NormalShortcut
  // spells them, in the order of the declaration.
  std::vector<std::string> Shortcuts() const;
  int HeldButtons() const { return held_buttons_; }
  // The user closes the window with its close box: the close query first,
  // then as Close() when it lets the window go.
  void UserClose();
  // The user drags the window's frame to this size; the resize handler runs.
  void UserResize(int width, int height);

 private:
  friend class HeadlessPlatform;

  // Throws unless the user can act on this window now.
  void CheckTakesInput() const;
  // The control of this name, when the user can act on it now.
  HeadlessControl& Target(const std::string& name, const char* action);
  HeadlessControl& ScreenTarget(const char* action);
  int ScreenZoom();  // the zoom of the window's screen control
  // Moves the focus for a click; false when a message box was shown meanwhile.
  bool TakeFocusForMouse(HeadlessControl& control);
  // The editing keys of the text box holding the focus.
  void TextBoxKeys(const std::string& keys);
  // The user chose a reachable menu entry: its tick toggles, its handler runs.
  void ChooseEntry(HeadlessControl& entry);
  // Enter: the default button's click, when it is reachable.
  void PressDefaultButton();

  HeadlessPlatform& platform_;
  const WindowSpec spec_;
  std::string caption_;
  std::vector<std::unique_ptr<HeadlessControl>> controls_;
  std::vector<HeadlessTimer*> idle_timers_;             // those of controls_ declared idle
  std::map<std::string, std::size_t> shortcuts_;        // normal keys: index in the declaration
  std::map<std::string, HeadlessControl*> entry_keys_;  // normal keys: the menu entry
  std::map<std::string, std::size_t> letter_keys_;      // capitals: index in the declaration
  bool shown_ = false;
  bool modal_ = false;
  std::uint64_t shown_order_ = 0;
  bool closing_ = false;
  int brought_to_front_ = 0;
  int width_ = 640;
  int height_ = 480;
  int held_buttons_ = 0;
  bool silenced_ = false;
};

}  // namespace ui::headless
