// Arranging a window's widgets. Each window may have a layout function of
// its own that places the widgets it knows by name in Qt layouts; a name the
// window does not have is skipped, and a control the layout did not place
// ends up in a visible area at the bottom, so that nothing is ever lost.
// A control the layout does not know may name in its declaration the one
// it goes beside (ControlSpec::beside): it follows that control in its row
// or column, at its size, and a new control needs no change to the layout.
// Windows without a layout function get the generic one: the controls one
// under another in the order of the declaration, frames holding theirs.
#pragma once

#include <QBoxLayout>
#include <QWidget>
#include <initializer_list>
#include <set>
#include <string>

namespace ui::qt {

class QtWindow;

// What a layout function gets: the window's widgets, handed out by name.
class LayoutKit {
 public:
  explicit LayoutKit(QtWindow& window) : window_(window) {}

  // The widget of control `name`, which counts as placed from now on;
  // nullptr when the window has no such control or it has no widget.
  QWidget* Take(const std::string& name);
  // The same when the widget is a W; otherwise it is not taken (and so ends
  // up in the area of unplaced controls).
  template <class W>
  W* TakeAs(const std::string& name) {
    return qobject_cast<W*>(Peek(name)) != nullptr ? static_cast<W*>(Take(name)) : nullptr;
  }
  bool Has(const std::string& name) const { return Peek(name) != nullptr; }
  // Adds the named widgets to `layout` in this order, skipping missing ones.
  void Add(QBoxLayout* layout, std::initializer_list<const char*> names, int stretch = 0,
           Qt::Alignment alignment = {});
  QtWindow& Window() { return window_; }
  // The widget of control `name` without taking it; nullptr as for Take.
  QWidget* Peek(const std::string& name) const;
  bool Placed(const std::string& name) const { return placed_.count(name) != 0; }

 private:
  QtWindow& window_;
  std::set<std::string> placed_;
};

using LayoutFunction = void (*)(LayoutKit& kit, QWidget& content);

// The layout functions of the windows that have one.
void LayOutTramolux(LayoutKit& kit, QWidget& content);
void LayOutFormsave(LayoutKit& kit, QWidget& content);
void LayOutFormopen(LayoutKit& kit, QWidget& content);
void LayOutFormopenlisting(LayoutKit& kit, QWidget& content);
void LayOutForm1(LayoutKit& kit, QWidget& content);
void LayOutForm2(LayoutKit& kit, QWidget& content);
void LayOutGeneric(LayoutKit& kit, QWidget& content);

// Arranges the window: its own layout function (or the generic one), then
// the area for whatever was left over.
void LayOut(QtWindow& window);

// The object name of the area that holds unplaced controls.
inline constexpr char kFallbackAreaName[] = "UnplacedControls";

}  // namespace ui::qt
