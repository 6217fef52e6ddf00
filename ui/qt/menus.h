// A window's menu bar: a QMenu for each declared menu and a QAction for each
// of its entries, the entry's shortcut shown beside its caption. They have
// no widget of their own for the layout to place; the window puts the bar
// above its content. An entry runs its handler only for the user's choice
// (mouse or shortcut), and only while it and its menu are enabled and shown.
#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <string>
#include <vector>

#include "ui/qt/control_base.h"

namespace ui::qt {

class QtMenuItem;

// The common control properties of a menu or entry as plain values: neither
// takes the focus nor has colours of its own. Each stands for a QAction (a
// menu for the one the bar shows), which takes its tooltip; a change of
// enabled or shown goes through Refresh().
template <class Base>
class MenuControl : public Base, public ControlCore {
 public:
  explicit MenuControl(const ControlSpec& spec)
      : name_(spec.name),
        tooltip_(spec.tooltip),
        accessible_name_(spec.accessible_name),
        enabled_(spec.enabled) {}

  const std::string& Name() const override { return name_; }
  std::string ToolTip() const override { return tooltip_; }
  void SetToolTip(const std::string& tooltip) override {
    tooltip_ = tooltip;
    Action().setToolTip(ToQString(tooltip));
  }
  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override {
    enabled_ = enabled;
    Refresh();
  }
  bool Visible() const override { return visible_; }
  void SetVisible(bool visible) override {
    visible_ = visible;
    Refresh();
  }
  std::string AccessibleName() const override {
    return SpokenName(accessible_name_, this->Caption(), tooltip_);
  }
  void SetAccessibleName(const std::string& name) override { accessible_name_ = name; }
  std::string AccessibleDescription() const override { return SpokenDescription(tooltip_); }
  Rgb BackColour() const override { return {}; }
  void SetBackColour(Rgb) override {}
  Rgb ForeColour() const override { return {}; }
  void SetForeColour(Rgb) override {}
  void SetFocus() override {}
  bool HasFocus() const override { return false; }

  Control& Interface() override { return *this; }
  QWidget* Widget() const override { return nullptr; }
  void RunGotFocus() override {}
  void RunLostFocus() override {}

  virtual QAction& Action() = 0;
  // Takes enabled and shown into the action.
  virtual void Refresh() = 0;

 protected:
  std::string name_;
  std::string tooltip_;
  std::string accessible_name_;
  bool enabled_;
  bool visible_ = true;
};

class QtMenu : public MenuControl<Menu> {
 public:
  QtMenu(const ControlSpec& spec, QMenuBar& bar);

  std::string Caption() const override;
  void SetCaption(const std::string& caption) override;
  void Silence() override {}

  QMenu& Widget() { return *menu_; }
  QAction& Action() override { return *menu_->menuAction(); }
  void Adopt(QtMenuItem& item) { items_.push_back(&item); }

 private:
  // Its entries follow it.
  void Refresh() override;

  QMenu* menu_;  // a child of the bar
  std::vector<QtMenuItem*> items_;
};

class QtMenuItem : public MenuControl<MenuItem> {
 public:
  // `keys` is the shortcut in its normal spelling, empty for none; when it
  // is the window's (`windows`), the entry shows it beside its caption and
  // leaves the key to the window.
  QtMenuItem(const ControlSpec& spec, QtMenu& menu, const std::string& keys, bool windows);

  std::string Caption() const override;
  void SetCaption(const std::string& caption) override;
  void Silence() override { on_click_ = nullptr; }

  std::string Shortcut() const override { return keys_; }
  bool Checkable() const override { return action_->isCheckable(); }
  int Value() const override { return action_->isChecked() ? 1 : 0; }
  void SetValue(int value) override;

  QAction& Action() override { return *action_; }
  // Takes the menu's state into the action too: enabled and shown only
  // while both are.
  void Refresh() override;

 private:
  QtMenu& menu_;
  QAction* action_;  // a child of the menu
  std::string keys_;
  bool windows_;
  std::function<void()> on_click_;
};

}  // namespace ui::qt
