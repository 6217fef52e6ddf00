// The controls of a window as the logic sees them. Each platform (headless,
// Qt) implements these, and the contract suite (ui/contract) holds both to
// the same behaviour. Setting a value from the logic never runs a handler:
// not a change, click or focus handler, also not when it hides or disables
// the control that holds the focus (the focus stays where it was). Handlers
// run only for the user's own actions and the logic's SetFocus.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "base/image.h"
#include "base/rgb.h"

namespace ui {

class Screen;

class Control {
 public:
  virtual ~Control() = default;

  virtual const std::string& Name() const = 0;

  virtual std::string Caption() const = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual std::string ToolTip() const = 0;
  virtual void SetToolTip(const std::string& tooltip) = 0;
  // What a screen reader says for the control: the name set or declared
  // (ControlSpec::accessible_name), else its caption, else its tooltip
  // without the spaces around it (see SpokenName). A label's text, also one
  // that changes later, is its name.
  virtual std::string AccessibleName() const = 0;
  virtual void SetAccessibleName(const std::string& name) = 0;
  // What a screen reader says after the name, to explain the control: its
  // tooltip without the spaces around it (see SpokenDescription).
  virtual std::string AccessibleDescription() const = 0;
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool Visible() const = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual Rgb BackColour() const = 0;
  virtual void SetBackColour(Rgb colour) = 0;
  virtual Rgb ForeColour() const = 0;
  virtual void SetForeColour(Rgb colour) = 0;

  // Moves the input focus here; the control that had it gets its lost-focus
  // event first, then this one its got-focus event. When a lost-focus
  // handler moves the focus itself (validate and refocus), that move is
  // the only one: the control the focus was leaving for gets nothing.
  // Kinds that cannot hold the focus, hidden and disabled controls ignore it.
  virtual void SetFocus() = 0;
  virtual bool HasFocus() const = 0;
};

// The name a screen reader says, from a control's own name, caption and
// tooltip: the first that is not blank, trimmed of the spaces around it.
// Pass no caption for a kind whose caption is its content (a text box's
// text): see CaptionNames.
std::string SpokenName(const std::string& name, const std::string& caption,
                       const std::string& tooltip);
// The explanation a screen reader gives after that name: the tooltip,
// trimmed as the name is.
std::string SpokenDescription(const std::string& tooltip);

class Label : public Control {};
class Frame : public Control {};

// A menu of the window's menu bar; disabling or hiding it does so to its
// entries.
class Menu : public Control {};

// An entry of a menu. The user chooses it with the mouse or with its
// shortcut: a checkable entry toggles its tick first, then the click handler
// runs. A disabled or hidden entry, or one of a disabled or hidden menu,
// runs nothing (the headless platform refuses the click). It takes no focus:
// the focus stays where it was.
class MenuItem : public Control {
 public:
  // The key combination as ui::NormalShortcut spells it; empty for none.
  virtual std::string Shortcut() const = 0;
  virtual bool Checkable() const = 0;
  virtual int Value() const = 0;  // 1 ticked, 0 not (always 0 when not checkable)
  // 0 unticks, any other value ticks; nothing on an entry that is not checkable.
  virtual void SetValue(int value) = 0;
};

class CommandButton : public Control {
 public:
  virtual void SetPicture(const std::string& icon) = 0;
  // Whether the button is marked as the choice in use (the colour swatch of
  // the current colour): a frame and a tick on its face, and the pressed
  // state of a toggle button for a screen reader. It starts as declared
  // (ControlSpec::marked). Only the logic moves the mark: a click runs the
  // click handler and leaves the mark as it was.
  virtual bool Marked() const = 0;
  virtual void SetMarked(bool marked) = 0;
};

class CheckBox : public Control {
 public:
  virtual int Value() const = 0;         // 1 ticked, 0 not
  virtual void SetValue(int value) = 0;  // 0 unticks, any other value ticks
};

class OptionButton : public Control {
 public:
  virtual bool Value() const = 0;
  // Selecting one deselects the others of its container.
  virtual void SetValue(bool selected) = 0;
};

// One-line or multi-line text box. Text() is UTF-8, kept byte for byte as
// the logic set and appended it (CR LF stays CR LF). Positions (caret,
// selection, Length) count bytes of Text(): a line break CR LF counts two,
// a character outside ASCII two to four.
class TextBox : public Control {
 public:
  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& text) = 0;
  // Adds text at the end; costs what it adds, not the length of the text.
  virtual void Append(const std::string& text) = 0;
  // Cuts the text after its first `length` bytes (nothing when it is not
  // longer), `length` at the start of a character; costs what it cuts, not
  // the length of the text. The caret stays where it was when it is still
  // in the text, else it goes to the end.
  virtual void Truncate(std::size_t length) = 0;
  virtual std::size_t Length() const = 0;
  virtual std::size_t Caret() const = 0;
  virtual void SetCaret(std::size_t position) = 0;  // clears any selection
  // Puts the caret at the end and scrolls the end into view; a multi-line
  // box then keeps its end in view as text is appended, while the caret
  // stays there and the user does not scroll.
  virtual void MoveCaretToEnd() = 0;
  // Whether the user has scrolled the view away from the end of the text
  // (by the scroll bar, the wheel or the caret), and not back to it since.
  // MoveCaretToEnd and SetText take the view back, clearing it; what the
  // logic appends leaves it as it is. Always false for a one-line box.
  virtual bool ScrolledAway() const = 0;
  virtual std::size_t SelectionLength() const = 0;
  virtual void Select(std::size_t start, std::size_t length) = 0;
  virtual double FontSize() const = 0;
  virtual void SetFontSize(double points) = 0;
  // The longest text the user can type, in characters (see ui/text_limit.h),
  // 0 for no limit. It never cuts what the logic sets or appends.
  virtual int MaxLength() const = 0;
};

// List box or drop-down list.
class ListControl : public Control {
 public:
  virtual std::vector<std::string> Items() const = 0;
  virtual int SelectedIndex() const = 0;  // -1 when nothing is selected
  virtual void SetSelectedIndex(int index) = 0;
  virtual std::string SelectedText() const = 0;  // empty when nothing is selected
  // Selects the item with this text; false when there is none.
  virtual bool SelectText(const std::string& text) = 0;
  // A disabled item shows greyed and the user cannot choose it; in a
  // drop-down list the logic still may select it. Every item starts
  // enabled. An index out of range changes nothing and reads as disabled.
  virtual void SetItemEnabled(int index, bool enabled) = 0;
  virtual bool ItemEnabled(int index) const = 0;
};

class ScrollBar : public Control {
 public:
  virtual int Value() const = 0;
  virtual void SetValue(int value) = 0;  // kept within minimum..maximum
  virtual int Minimum() const = 0;
  virtual int Maximum() const = 0;
};

// A horizontal bar that shows how far a long operation has come; the user
// only looks at it. Its range is the declaration's minimum..maximum, or
// 0..100 when the declaration's maximum is not above its minimum (as when
// neither is given). The bar shows no text: Caption() is always empty and
// SetCaption does nothing. It takes no focus and runs no handler, neither
// for the user's clicks nor for SetValue.
class ProgressBar : public Control {
 public:
  virtual int Value() const = 0;
  virtual void SetValue(int value) = 0;  // kept within Minimum()..Maximum()
  virtual int Minimum() const = 0;
  virtual int Maximum() const = 0;
};

class PictureControl : public Control {
 public:
  virtual const std::optional<Image>& Picture() const = 0;
  virtual void SetPicture(std::optional<Image> picture) = 0;
  virtual void SetSize(int width, int height) = 0;  // pixels
  virtual int Width() const = 0;
  virtual int Height() const = 0;
};

class Shape : public Control {
 public:
  virtual Rgb FillColour() const = 0;
  virtual void SetFillColour(Rgb colour) = 0;
};

class Timer : public Control {
 public:
  virtual int Interval() const = 0;  // milliseconds
};

// The file-system lists of the open and save dialogs.
class DriveList : public Control {
 public:
  virtual std::vector<std::string> Drives() const = 0;
  virtual std::string Drive() const = 0;
  virtual void SetDrive(const std::string& drive) = 0;
};

class DirList : public Control {
 public:
  virtual std::string Path() const = 0;
  virtual void SetPath(const std::string& path) = 0;
  virtual std::vector<std::string> Folders() const = 0;
};

class FileList : public Control {
 public:
  virtual std::string Path() const = 0;
  virtual void SetPath(const std::string& path) = 0;
  virtual std::string Pattern() const = 0;  // "*.asc;*.tap"
  virtual void SetPattern(const std::string& pattern) = 0;
  virtual std::vector<std::string> Files() const = 0;
  virtual std::string SelectedName() const = 0;  // empty when none is selected
  virtual void SetSelectedName(const std::string& name) = 0;
  virtual void Refresh() = 0;  // reads the folder again
};

enum class Pointer { Custom, Crosshair };

// The simulated Spectrum screen: shows a ui::Screen and reports the pointer.
class ScreenControl : public Control {
 public:
  virtual Screen& Surface() = 0;
  virtual Pointer PointerShape() const = 0;
  virtual void SetPointerShape(Pointer pointer) = 0;

  // Zoom (see ui/screen.h): the factor the screen is shown enlarged by,
  // Screen::kDefaultZoom at the start. A pointer at widget pixel (px, py)
  // reaches the mouse handlers as screen pixel (Screen::FromWidget(px, f),
  // Screen::FromWidget(py, f)). SetZoom keeps the factor within
  // kMinZoom..kMaxZoom; the window grows to show the screen whole where the
  // display allows.
  virtual int Zoom() const = 0;
  virtual void SetZoom(int factor) = 0;
  // The largest factor at which the window that holds the screen fits its
  // present inside size, the window's other controls kept at their least
  // size (a window without a layout: the screen alone).
  virtual int FittingZoom() const = 0;
  // The largest factor at which that window, at its least size with the
  // screen whole, fits inside `width` x `height` (FittingZoom with another
  // room); kMinZoom when none does. Changes nothing.
  virtual int LargestZoomWithin(int width, int height) const = 0;
  // The lines between the 8x8 attribute cells drawn over the screen, by the
  // control only: Surface() never holds them.
  virtual bool Grid() const = 0;
  virtual void SetGrid(bool shown) = 0;
};

}  // namespace ui
