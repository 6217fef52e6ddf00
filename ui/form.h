// How a window declares its controls, like a form file: kind, name, caption,
// tooltip, start state and the handler each event runs. The platform builds
// the real controls from these declarations; the texts live here only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/rgb.h"

namespace ui {

enum class Kind {
  Label,          // caption, colours, click
  TextBox,        // one-line or multi-line (multi_line) text box
  CheckBox,       // value 0 or 1
  OptionButton,   // exclusive with the option buttons of the same container
  CommandButton,  // caption or picture
  Frame,          // a captioned group that other controls name as container
  ListBox,        // items, one selected
  ComboBox,       // drop-down list
  HScrollBar,     // minimum..maximum, small and large change
  Picture,        // a picture: a link image, or an image box that stretches
  Shape,          // a filled rectangle (the border frame)
  Timer,          // fires every interval_ms while enabled (an idle one: see ControlSpec::idle)
  DriveList,      // the drives (file-system roots) of the machine
  DirList,        // the folders of the current drive
  FileList,       // the files of a folder matching a pattern
  Screen,         // the simulated Spectrum screen (ui::Screen)
  ProgressBar,    // a horizontal bar filled minimum..maximum (0..100 when not declared)
  Menu,           // a menu of the window's menu bar, in the order of the declaration
  MenuItem,       // an entry of the menu its container names: caption, shortcut, click
};

// Whether a control's caption names it (a button's, a label's), rather than
// being its content (a text box's text, a list's choice).
constexpr bool CaptionNames(Kind kind) {
  return kind == Kind::Label || kind == Kind::CheckBox || kind == Kind::OptionButton ||
         kind == Kind::CommandButton || kind == Kind::Frame || kind == Kind::Menu ||
         kind == Kind::MenuItem;
}

// Mouse buttons and shift keys as the window system reports them.
enum MouseButton { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };

struct MouseEvent {
  int button = kLeftButton;  // the button pressed or released; the held ones on a move
  int shift = 0;             // 1 shift, 2 control, 4 alt
  double x = 0;              // screen units: one Spectrum pixel each, y downwards
  double y = 0;
  int notches = 0;  // a wheel's turn (mouse_wheel): notches away from the user, negative towards
};

struct Handlers {
  std::function<void()> click{};
  std::function<void()> dbl_click{};
  std::function<void()> change{};  // text, scroll value, drive, folder changed
  std::function<void()> got_focus{};
  std::function<void()> lost_focus{};
  std::function<void()> timer{};
  std::function<void(const MouseEvent&)> mouse_down{};
  std::function<void(const MouseEvent&)> mouse_move{};
  std::function<void(const MouseEvent&)> mouse_up{};
  // The mouse wheel turned over a screen control, whole notches at a time.
  std::function<void(const MouseEvent&)> mouse_wheel{};
};

struct ControlSpec {
  Kind kind = Kind::Label;
  std::string name{};
  std::string caption{};  // caption; for a text box its start text
  std::string tooltip{};
  std::string accessible_name{};  // what a screen reader says; empty: caption or tooltip
  std::string container{};        // name of the frame it sits in, empty for the window
  // A layout hint for a control that the window's layout does not place by
  // name: the control it follows, in the same row or column and at its
  // size. Where that control is not in a row or column, the control goes
  // with the unplaced ones. Empty: the layout's own choice.
  std::string beside{};
  // A layout hint for controls that the window's layout arranges as one
  // grid without knowing their names (a panel's rows of colour buttons):
  // the grid's name. The grid takes its controls row by row in the order of
  // the declaration, each in its `column`; a control whose column is not
  // beyond the one before it starts the next row. Empty: no such grid.
  std::string group{};
  // A layout hint for a control its frame's layout places by kind: the
  // column of the frame it stands in (0 the first), in the order of the
  // declaration within that column; in a group, its column of the grid.
  int column = 0;
  int value = 0;  // check box 0/1, option button 0/1, scroll bar or progress bar value
  bool enabled = true;
  bool multi_line = false;  // text box: several lines with a vertical scroll bar
  // Multi-line text box: every line shown whole, however long, with a
  // horizontal scroll bar, as a code editor shows code; else long lines wrap
  // at the box's width.
  bool whole_lines = false;
  bool centred = false;              // text box or label: centred text
  int max_length = 0;                // text box: longest text accepted, 0 = no limit
  bool locked = false;               // text box: the user reads and copies, the logic writes
  std::vector<std::string> items{};  // list box and drop-down list
  int minimum = 0;
  int maximum = 0;
  int small_change = 1;
  int large_change = 1;
  int interval_ms = 0;  // timer
  // Timer: fires whenever the window system has nothing else to do, for as
  // long as it is enabled, instead of every interval_ms: work done in steps
  // (a fill's rows), each step a tick, with the user's input handled
  // between them. It never fires inside a handler: a handler that enables
  // it returns first. Headless, the ticks run once the outermost handler
  // returned, until the timer is disabled, each after the pending events
  // (HeadlessServices::ProcessPendingEvents); tests and scripts see the work
  // done when the user action that started it returns. Declare it disabled:
  // a handler enables it.
  bool idle = false;
  std::optional<Rgb> back_colour{};
  std::optional<Rgb> fore_colour{};
  std::string font{};     // preferred font family, empty for the window's
  double font_size = 0;   // points, 0 for the window's
  std::string picture{};  // command button or picture: name of its icon
  bool stretch = false;   // picture: stretch the picture to the control's size
  // Menu entry: the key combination (ui/shortcut.h) that chooses it wherever
  // the focus is in the window, as a window shortcut does, shown beside its
  // caption; empty for none. It runs nothing while the entry or its menu is
  // disabled or hidden. A combination that is also one of the window's
  // shortcuts stays the window's: it runs the window's handler whatever the
  // entry's state, and the entry only shows it.
  std::string shortcut{};
  bool checkable = false;    // menu entry: a tick that a choice toggles (value 0/1)
  bool group_start = false;  // menu entry: a line above it starts a group of entries
  // Command button: the one Enter presses wherever the focus is in the
  // window (a multi-line text box the user types in keeps its Enter).
  bool default_button = false;
  bool marked = false;  // command button: starts marked as the choice in use
  Handlers on{};
};

// The range of a progress bar: the declaration's minimum..maximum, or
// 0..100 when its maximum is not above its minimum.
struct ProgressRange {
  int minimum = 0;
  int maximum = 100;
};
inline ProgressRange ProgressRangeOf(const ControlSpec& spec) {
  if (spec.maximum > spec.minimum) return {spec.minimum, spec.maximum};
  return {};
}

// A key combination that runs a handler of the window (ui/shortcut.h spells
// the keys).
struct Shortcut {
  std::string keys{};  // "Ctrl+Z", "Ctrl+Shift+Z"
  std::function<void()> handler{};
};

struct WindowSpec {
  std::string name{};
  std::string caption{};
  std::vector<ControlSpec> controls{};
  std::function<void()> unload{};  // the window is closed (close box or Close())
  std::function<void()> resize{};  // the user changed the window's size
  // The user asks to close the window (its close box, Alt+F4, the session
  // ending); false keeps it open, and neither the unload handler nor anything
  // else of the closing runs. Close() from the logic does not ask.
  std::function<bool()> query_unload{};
  // Pressing one of these keys runs its handler wherever the focus is in the
  // window, a text box included: text boxes leave these keys to the window,
  // and take no undo or redo of their own on any key. Nothing runs while the
  // window takes no input (another window shown modally, a message box).
  // Keys that name no combination, or one combination twice, are a fault of
  // the declaration (std::logic_error when the window is built).
  std::vector<Shortcut> shortcuts{};
  // Letter keys, one letter each ("P"): pressing one runs its handler while
  // the focus is in the window but not in a text box the user types in
  // (one not locked), which takes the letter as typing. Nothing runs while
  // the window takes no input. A key that is no letter, or a letter twice,
  // is a fault of the declaration (std::logic_error when the window is built).
  std::vector<Shortcut> letter_keys{};
  // Esc closes the window as its close box does (the close question first).
  bool escape_closes = false;
};

}  // namespace ui
