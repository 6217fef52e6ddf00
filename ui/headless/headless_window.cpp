#include "ui/headless/headless_window.h"

#include <cctype>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <system_error>

#include "ui/file_system.h"
#include "ui/headless/headless_controls.h"
#include "ui/headless/headless_file_lists.h"
#include "ui/headless/headless_lists.h"
#include "ui/headless/headless_platform.h"
#include "ui/headless/headless_text_box.h"
#include "ui/shortcut.h"
#include "ui/text_limit.h"

namespace ui::headless {

namespace {

namespace fs = std::filesystem;

std::string Where(const HeadlessWindow& window, const std::string& control) {
  return window.Name() + "." + control;
}

}  // namespace

namespace {
std::unique_ptr<HeadlessControl> MakeControl(HeadlessWindow& window, const ControlSpec& spec) {
  switch (spec.kind) {
    case Kind::Label:
      return std::make_unique<HeadlessLabel>(window, spec);
    case Kind::TextBox:
      return std::make_unique<HeadlessTextBox>(window, spec);
    case Kind::CheckBox:
      return std::make_unique<HeadlessCheckBox>(window, spec);
    case Kind::OptionButton:
      return std::make_unique<HeadlessOptionButton>(window, spec);
    case Kind::CommandButton:
      return std::make_unique<HeadlessCommandButton>(window, spec);
    case Kind::Frame:
      return std::make_unique<HeadlessFrame>(window, spec);
    case Kind::ListBox:
    case Kind::ComboBox:
      return std::make_unique<HeadlessList>(window, spec);
    case Kind::HScrollBar:
      return std::make_unique<HeadlessScrollBar>(window, spec);
    case Kind::Picture:
      return std::make_unique<HeadlessPicture>(window, spec);
    case Kind::Shape:
      return std::make_unique<HeadlessShape>(window, spec);
    case Kind::Timer:
      return std::make_unique<HeadlessTimer>(window, spec);
    case Kind::DriveList:
      return std::make_unique<HeadlessDriveList>(window, spec);
    case Kind::DirList:
      return std::make_unique<HeadlessDirList>(window, spec);
    case Kind::FileList:
      return std::make_unique<HeadlessFileList>(window, spec);
    case Kind::Screen:
      return std::make_unique<HeadlessScreen>(window, spec);
    case Kind::ProgressBar:
      return std::make_unique<HeadlessProgressBar>(window, spec);
    case Kind::Menu:
      return std::make_unique<HeadlessMenu>(window, spec);
    case Kind::MenuItem: {
      std::string keys;
      if (!spec.shortcut.empty()) {
        const std::optional<std::string> normal = NormalShortcut(spec.shortcut);
        if (!normal) {
          throw std::logic_error("window " + window.Name() + " declares a shortcut '" +
                                 spec.shortcut + "' for " + spec.name +
                                 " that names no key combination");
        }
        keys = *normal;
      }
      return std::make_unique<HeadlessMenuItem>(window, spec, keys);
    }
  }
  throw std::logic_error("control " + spec.name + " has an unknown kind");
}
}  // namespace

HeadlessWindow::HeadlessWindow(HeadlessPlatform& platform, const WindowSpec& spec)
    : platform_(platform), spec_(spec), caption_(spec.caption) {
  for (const ControlSpec& control : spec_.controls) {
    if (FindControl(control.name) != nullptr) {
      throw std::logic_error("window " + spec_.name + " declares " + control.name + " twice");
    }
    controls_.push_back(MakeControl(*this, control));
    if (control.kind == Kind::Timer && control.idle) {
      idle_timers_.push_back(static_cast<HeadlessTimer*>(controls_.back().get()));
    }
  }
  for (std::size_t i = 0; i < spec_.shortcuts.size(); ++i) {
    const std::string& keys = spec_.shortcuts[i].keys;
    const std::optional<std::string> normal = NormalShortcut(keys);
    if (!normal) {
      throw std::logic_error("window " + spec_.name + " declares a shortcut '" + keys +
                             "' that names no key combination");
    }
    if (!shortcuts_.emplace(*normal, i).second) {
      throw std::logic_error("window " + spec_.name + " declares the shortcut " + *normal +
                             " twice");
    }
  }
  for (std::size_t i = 0; i < spec_.letter_keys.size(); ++i) {
    const std::string& keys = spec_.letter_keys[i].keys;
    const std::optional<std::string> letter = NormalLetterKey(keys);
    if (!letter) {
      throw std::logic_error("window " + spec_.name + " declares a letter key '" + keys +
                             "' that is no letter");
    }
    if (!letter_keys_.emplace(*letter, i).second) {
      throw std::logic_error("window " + spec_.name + " declares the letter key " + *letter +
                             " twice");
    }
  }
  for (const auto& control : controls_) {
    if (control->GetKind() != Kind::MenuItem) continue;
    const std::string keys = static_cast<HeadlessMenuItem&>(*control).Shortcut();
    if (keys.empty()) continue;
    if (shortcuts_.count(keys) != 0) continue;  // the window's, shown at the entry
    if (!entry_keys_.emplace(keys, control.get()).second) {
      throw std::logic_error("window " + spec_.name + " declares the shortcut " + keys + " twice");
    }
  }
  // Option buttons that start selected: the last one of a group wins.
  for (const auto& control : controls_) {
    if (control->GetKind() == Kind::OptionButton && control->Spec().value != 0) {
      static_cast<HeadlessOptionButton&>(*control).SetValue(true);
    }
  }
}

void HeadlessWindow::Show(bool modal) {
  shown_ = true;
  modal_ = modal;
  shown_order_ = ++platform_.show_counter_;
}

void HeadlessWindow::Hide() {
  shown_ = false;
  modal_ = false;
  held_buttons_ = 0;
}

void HeadlessWindow::Close() {
  if (closing_) return;
  closing_ = true;
  try {
    Hide();
    RunHandler(spec_.unload);
  } catch (...) {
    closing_ = false;
    throw;
  }
  closing_ = false;
}

void HeadlessWindow::RunHandler(const std::function<void()>& handler) const {
  if (handler && !silenced_) platform_.RunHandler(handler);
}

void HeadlessWindow::RunHandler(const std::function<void(const MouseEvent&)>& handler,
                                const MouseEvent& event) const {
  if (handler && !silenced_) platform_.RunHandler([&] { handler(event); });
}

HeadlessTimer* HeadlessWindow::RunningIdleTimer() const {
  if (silenced_) return nullptr;
  for (HeadlessTimer* timer : idle_timers_) {
    if (timer->Enabled() && timer->Spec().on.timer) return timer;
  }
  return nullptr;
}

void HeadlessWindow::Resize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
}

ui::Control* HeadlessWindow::Find(const std::string& name) {
  HeadlessControl* control = FindControl(name);
  return control == nullptr ? nullptr : &control->AsControl();
}

HeadlessControl* HeadlessWindow::FindControl(const std::string& name) const {
  for (const auto& control : controls_) {
    if (control->Spec().name == name) return control.get();
  }
  return nullptr;
}

HeadlessControl& HeadlessWindow::Control(const std::string& name) const {
  HeadlessControl* control = FindControl(name);
  if (control == nullptr) throw std::runtime_error("window " + Name() + " has no control " + name);
  return *control;
}

void HeadlessWindow::CheckTakesInput() const {
  if (!shown_) throw std::runtime_error("window " + Name() + " is not shown");
  if (platform_.MessageBoxShown()) {
    throw std::runtime_error("a message box is shown: " + Name() + " takes no input");
  }
  const HeadlessWindow* modal = platform_.ModalWindow();
  if (modal != nullptr && modal != this) {
    throw std::runtime_error("window " + modal->Name() + " is shown modally: " + Name() +
                             " takes no input");
  }
}

HeadlessControl& HeadlessWindow::Target(const std::string& name, const char* action) {
  HeadlessControl& control = Control(name);
  CheckTakesInput();
  platform_.UserActionStarts();
  if (!control.Reachable()) {
    const ui::Control& c = control.AsControl();
    const char* reason = !c.Enabled()   ? "it is disabled"
                         : !c.Visible() ? "it is hidden"
                                        : "its frame is disabled or hidden";
    throw std::runtime_error(std::string("cannot ") + action + " " + Where(*this, name) + ": " +
                             reason);
  }
  return control;
}

HeadlessControl& HeadlessWindow::ScreenTarget(const char* action) {
  for (const auto& control : controls_) {
    if (control->GetKind() == Kind::Screen) return Target(control->Spec().name, action);
  }
  throw std::runtime_error("window " + Name() + " has no screen to " + action);
}

namespace {
[[noreturn]] void WrongKind(const HeadlessWindow& window, const std::string& name,
                            const char* action) {
  throw std::runtime_error(std::string("cannot ") + action + " " + Where(window, name) +
                           ": not a control of that kind");
}

// A timer has nothing to click; a progress bar is only looked at.
// A menu only opens to show its entries.
bool Clickable(const HeadlessControl& control) {
  return control.GetKind() != Kind::Timer && control.GetKind() != Kind::ProgressBar &&
         control.GetKind() != Kind::Menu;
}
}  // namespace

bool HeadlessWindow::TakeFocusForMouse(HeadlessControl& control) {
  const std::size_t boxes = platform_.Messages().size();
  platform_.MoveFocus(&control);
  return platform_.Messages().size() == boxes;
}

void HeadlessWindow::Click(const std::string& name) {
  HeadlessControl& control = Target(name, "click");
  if (!Clickable(control)) WrongKind(*this, name, "click");
  if (control.GetKind() == Kind::MenuItem) {
    ChooseEntry(control);
    return;
  }
  if (control.Focusable() && !TakeFocusForMouse(control)) return;
  if (control.GetKind() == Kind::CheckBox) {
    auto& box = static_cast<HeadlessCheckBox&>(control);
    box.SetValue(box.Value() == 0 ? 1 : 0);
  } else if (control.GetKind() == Kind::OptionButton) {
    static_cast<HeadlessOptionButton&>(control).SetValue(true);
  }
  RunHandler(control.Spec().on.click);
}

void HeadlessWindow::DblClick(const std::string& name) {
  HeadlessControl& control = Target(name, "double-click");
  if (!Clickable(control) || control.GetKind() == Kind::MenuItem) {
    WrongKind(*this, name, "double-click");
  }
  if (control.GetKind() == Kind::Screen) {
    throw std::runtime_error("cannot double-click " + Where(*this, name) +
                             " without a position: a double click on the screen is "
                             "MouseDoubleClick");
  }
  if (control.Focusable() && !TakeFocusForMouse(control)) return;
  RunHandler(control.Spec().on.dbl_click);
}

void HeadlessWindow::Type(const std::string& name, const std::string& text) {
  HeadlessControl& control = Target(name, "type into");
  if (control.GetKind() != Kind::TextBox) WrongKind(*this, name, "type into");
  if (control.Spec().locked) {
    throw std::runtime_error("cannot type into " + Where(*this, name) + ": it is locked");
  }
  auto& box = static_cast<HeadlessTextBox&>(control);
  platform_.MoveFocus(&box);
  box.SetText(box.Typed(text));
  box.MoveCaretToEnd();
  RunHandler(box.Spec().on.change);
  if (box.HasFocus()) platform_.MoveFocus(nullptr);
}

void HeadlessWindow::Select(const std::string& name, const std::string& text) {
  HeadlessControl& control = Target(name, "select in");
  const auto missing = [&](const std::string& what) {
    return std::runtime_error("cannot select in " + Where(*this, name) + ": no " + what + " \"" +
                              text + "\"");
  };
  switch (control.GetKind()) {
    case Kind::ListBox:
    case Kind::ComboBox: {
      auto& list = static_cast<HeadlessList&>(control);
      const auto items = list.Items();
      const auto item = std::find(items.begin(), items.end(), text);
      if (item == items.end()) throw missing("item");
      if (!list.ItemEnabled(static_cast<int>(item - items.begin()))) {
        throw std::runtime_error("cannot select in " + Where(*this, name) + ": the item \"" + text +
                                 "\" is disabled");
      }
      if (!TakeFocusForMouse(list)) return;
      list.SelectText(text);
      RunHandler(list.Spec().on.click);
      return;
    }
    case Kind::FileList: {
      auto& list = static_cast<HeadlessFileList&>(control);
      const auto files = list.Files();
      if (std::find(files.begin(), files.end(), text) == files.end()) throw missing("file");
      if (!TakeFocusForMouse(list)) return;
      list.SetSelectedName(text);
      RunHandler(list.Spec().on.click);
      return;
    }
    case Kind::DriveList: {
      auto& list = static_cast<HeadlessDriveList&>(control);
      const auto drives = list.Drives();
      if (std::find(drives.begin(), drives.end(), text) == drives.end()) throw missing("drive");
      if (!TakeFocusForMouse(list)) return;
      list.SetDrive(text);
      RunHandler(list.Spec().on.change);
      return;
    }
    case Kind::DirList: {
      auto& list = static_cast<HeadlessDirList&>(control);
      const fs::path path =
          fs::path(text).is_absolute() ? fs::path(text) : fs::path(list.Path()) / text;
      const std::string folder = ReadableFolder(path.string());
      if (folder.empty()) throw missing("folder");
      if (!TakeFocusForMouse(list)) return;
      list.SetPath(folder);
      RunHandler(list.Spec().on.change);
      return;
    }
    default:
      WrongKind(*this, name, "select in");
  }
}

void HeadlessWindow::Scroll(const std::string& name, int value) {
  HeadlessControl& control = Target(name, "scroll");
  if (control.GetKind() != Kind::HScrollBar) WrongKind(*this, name, "scroll");
  auto& bar = static_cast<HeadlessScrollBar&>(control);
  if (!TakeFocusForMouse(bar)) return;
  bar.SetValue(value);
  RunHandler(bar.Spec().on.change);
}

void HeadlessWindow::ScrollText(const std::string& name, bool to_end) {
  HeadlessControl& control = Target(name, "scroll");
  if (control.GetKind() != Kind::TextBox) WrongKind(*this, name, "scroll");
  static_cast<HeadlessTextBox&>(control).ScrollByUser(to_end);
}

void HeadlessWindow::FireTimer(const std::string& name, int times) {
  HeadlessControl& control = Control(name);
  if (control.GetKind() != Kind::Timer) WrongKind(*this, name, "fire");
  auto& timer = static_cast<HeadlessTimer&>(control);
  for (int i = 0; i < times && timer.Enabled() && timer.Interval() > 0; ++i) {
    platform_.UserActionStarts();
    RunHandler(timer.Spec().on.timer);
  }
}

void HeadlessWindow::MouseDown(double x, double y, int button, int shift) {
  HeadlessControl& screen = ScreenTarget("press on");
  held_buttons_ |= button;
  platform_.MoveFocus(&screen);
  // A lost-focus handler may have shown a message box, which took the
  // release: a press whose button is up by now is dropped.
  if ((held_buttons_ & button) == 0) return;
  RunHandler(screen.Spec().on.mouse_down, MouseEvent{button, shift, x, y});
}

void HeadlessWindow::MouseMove(double x, double y, std::optional<int> buttons, int shift) {
  if (platform_.MessageBoxShown()) return;  // the box has the pointer
  HeadlessControl& screen = ScreenTarget("move over");
  RunHandler(screen.Spec().on.mouse_move, MouseEvent{buttons.value_or(held_buttons_), shift, x, y});
}

void HeadlessWindow::MouseUp(double x, double y, int button, int shift) {
  if (platform_.MessageBoxShown()) {  // the release goes to the box
    held_buttons_ &= ~button;
    return;
  }
  HeadlessControl& screen = ScreenTarget("release on");
  held_buttons_ &= ~button;
  RunHandler(screen.Spec().on.mouse_up, MouseEvent{button, shift, x, y});
}

int HeadlessWindow::ScreenZoom() {
  return static_cast<const ScreenControl&>(ScreenTarget("reach").AsControl()).Zoom();
}

void HeadlessWindow::MouseWheel(double x, double y, int notches) {
  if (platform_.MessageBoxShown() || notches == 0) return;
  HeadlessControl& screen = ScreenTarget("turn the wheel over");
  MouseEvent event{held_buttons_, 0, x, y};
  event.notches = notches;
  RunHandler(screen.Spec().on.mouse_wheel, event);
}

void HeadlessWindow::WidgetMouseDown(int px, int py, int button) {
  const int f = ScreenZoom();
  MouseDown(Screen::FromWidget(px, f), Screen::FromWidget(py, f), button);
}

void HeadlessWindow::WidgetMouseMove(int px, int py) {
  const int f = ScreenZoom();
  MouseMove(Screen::FromWidget(px, f), Screen::FromWidget(py, f));
}

void HeadlessWindow::WidgetMouseUp(int px, int py, int button) {
  const int f = ScreenZoom();
  MouseUp(Screen::FromWidget(px, f), Screen::FromWidget(py, f), button);
}

void HeadlessWindow::MouseDoubleClick(double x, double y, int button, int shift) {
  MouseDown(x, y, button, shift);
  MouseUp(x, y, button, shift);
  MouseDown(x, y, button, shift);
  MouseUp(x, y, button, shift);
}

void HeadlessWindow::FocusByKeyboard(const std::string& name) {
  HeadlessControl& control = Target(name, "move the focus to");
  if (!control.Focusable()) WrongKind(*this, name, "move the focus to");
  platform_.MoveFocus(&control);
}

void HeadlessWindow::PressKey(const std::string& name, Key key) {
  HeadlessControl& control = Target(name, "press a key on");
  if (control.GetKind() != Kind::FileList) WrongKind(*this, name, "press a key on");
  auto& list = static_cast<HeadlessFileList&>(control);
  if (!list.HasFocus()) platform_.MoveFocus(&list);
  if (!list.HasFocus()) return;  // a lost-focus handler sent it elsewhere
  if (key == Key::Enter) {
    if (!list.SelectedName().empty()) RunHandler(list.Spec().on.dbl_click);
  } else if (list.MoveSelection(key)) {
    RunHandler(list.Spec().on.click);
  }
}

void HeadlessWindow::TypeKeys(const std::string& name, const std::string& text) {
  HeadlessControl& control = Target(name, "type into");
  if (control.GetKind() != Kind::TextBox) WrongKind(*this, name, "type into");
  if (control.Spec().locked) {
    throw std::runtime_error("cannot type into " + Where(*this, name) + ": it is locked");
  }
  auto& box = static_cast<HeadlessTextBox&>(control);
  if (!box.HasFocus()) platform_.MoveFocus(&box);
  for (std::size_t at = 0; at < text.size() && box.HasFocus();) {
    const std::size_t length = CharacterLength(text, at);
    if (box.Insert(text.substr(at, length))) RunHandler(box.Spec().on.change);
    at += length;
  }
}

void HeadlessWindow::PressShortcut(const std::string& keys) {
  const std::optional<std::string> normal = NormalKey(keys);
  if (!normal) {
    throw std::runtime_error("cannot press '" + keys + "' on " + Name() +
                             ": it names no key combination");
  }
  CheckTakesInput();
  platform_.UserActionStarts();
  if (NormalLetterKey(*normal)) {
    HeadlessControl* focused = platform_.Focused();
    if (focused != nullptr && &focused->Owner() == this && focused->GetKind() == Kind::TextBox &&
        !focused->Spec().locked) {
      auto& box = static_cast<HeadlessTextBox&>(*focused);
      const std::string small(
          1, static_cast<char>(std::tolower(static_cast<unsigned char>((*normal)[0]))));
      if (box.Insert(small)) RunHandler(box.Spec().on.change);
      return;
    }
    const auto letter = letter_keys_.find(*normal);
    if (letter != letter_keys_.end()) RunHandler(spec_.letter_keys[letter->second].handler);
    return;
  }
  const auto shortcut = shortcuts_.find(*normal);
  if (shortcut != shortcuts_.end()) {
    RunHandler(spec_.shortcuts[shortcut->second].handler);
    return;
  }
  const auto entry = entry_keys_.find(*normal);
  if (entry != entry_keys_.end()) {
    if (entry->second->Reachable()) ChooseEntry(*entry->second);
    return;
  }
  if (*normal == "Esc" && spec_.escape_closes) {
    if (spec_.query_unload && !silenced_ && !spec_.query_unload()) return;
    Close();
    return;
  }
  if (*normal == "Enter") {
    PressDefaultButton();
    return;
  }
  TextBoxKeys(*normal);
}

void HeadlessWindow::ChooseEntry(HeadlessControl& entry) {
  auto& item = static_cast<HeadlessMenuItem&>(entry);
  if (item.Checkable()) item.SetValue(item.Value() == 0 ? 1 : 0);
  RunHandler(item.Spec().on.click);
}

void HeadlessWindow::PressDefaultButton() {
  // A multi-line box the user types in takes Enter as a line break.
  const HeadlessControl* focused = platform_.Focused();
  if (focused != nullptr && &focused->Owner() == this && focused->GetKind() == Kind::TextBox &&
      focused->Spec().multi_line && !focused->Spec().locked) {
    return;
  }
  for (const auto& control : controls_) {
    if (control->GetKind() == Kind::CommandButton && control->Spec().default_button) {
      if (control->Reachable()) RunHandler(control->Spec().on.click);
      return;
    }
  }
}

void HeadlessWindow::TextBoxKeys(const std::string& keys) {
  HeadlessControl* focused = platform_.Focused();
  if (focused == nullptr || &focused->Owner() != this || focused->GetKind() != Kind::TextBox) {
    return;
  }
  auto& box = static_cast<HeadlessTextBox&>(*focused);
  const bool editable = !box.Spec().locked;
  bool changed = false;
  if (keys == "Ctrl+A") {
    box.Select(0, box.Length());
  } else if (keys == "Ctrl+C" || (keys == "Ctrl+X" && editable)) {
    if (box.SelectionLength() == 0) return;
    platform_.SetClipboardText(box.SelectedText());
    if (keys == "Ctrl+X") changed = box.Insert("");
  } else if (keys == "Ctrl+V" && editable) {
    changed = box.Insert(platform_.ClipboardText());
  }
  if (changed) RunHandler(box.Spec().on.change);
}

std::vector<std::string> HeadlessWindow::Shortcuts() const {
  std::vector<std::string> keys;
  for (const Shortcut& shortcut : spec_.shortcuts) keys.push_back(*NormalShortcut(shortcut.keys));
  return keys;
}

void HeadlessWindow::Silence() {
  silenced_ = true;
}

void HeadlessWindow::UserResize(int width, int height) {
  CheckTakesInput();
  platform_.UserActionStarts();
  Resize(width, height);
  RunHandler(spec_.resize);
}

void HeadlessWindow::UserClose() {
  CheckTakesInput();
  platform_.UserActionStarts();
  if (spec_.query_unload && !silenced_ && !spec_.query_unload()) return;
  Close();
}

}  // namespace ui::headless
