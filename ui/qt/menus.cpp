#include "ui/qt/menus.h"

#include <QSignalBlocker>

#include "ui/qt/shortcuts.h"

namespace ui::qt {

QtMenu::QtMenu(const ControlSpec& spec, QMenuBar& bar)
    : MenuControl(spec), menu_(bar.addMenu(ToQString(spec.caption))) {
  menu_->setObjectName(ToQString(spec.name));
  menu_->menuAction()->setObjectName(ToQString(spec.name));
  menu_->setToolTipsVisible(true);
  Refresh();
}

std::string QtMenu::Caption() const {
  return ToStd(menu_->title());
}

void QtMenu::SetCaption(const std::string& caption) {
  menu_->setTitle(ToQString(caption));
}

void QtMenu::Refresh() {
  menu_->menuAction()->setEnabled(enabled_);
  menu_->menuAction()->setVisible(visible_);
  for (QtMenuItem* item : items_) item->Refresh();
}

namespace {
// A menu shows the text after a tab as the entry's key combination.
constexpr QChar kKeysColumn = u'\t';

QAction* AddEntry(QMenu& menu, const ControlSpec& spec) {
  if (spec.group_start) menu.addSeparator();
  return menu.addAction(QString());
}
}  // namespace

QtMenuItem::QtMenuItem(const ControlSpec& spec, QtMenu& menu, const std::string& keys, bool windows)
    : MenuControl(spec),
      menu_(menu),
      action_(AddEntry(menu.Widget(), spec)),
      keys_(keys),
      windows_(windows),
      on_click_(spec.on.click) {
  action_->setObjectName(ToQString(spec.name));
  if (!spec.tooltip.empty()) action_->setToolTip(ToQString(spec.tooltip));
  action_->setCheckable(spec.checkable);
  action_->setChecked(spec.checkable && spec.value != 0);
  SetCaption(spec.caption);
  if (!keys_.empty() && !windows_) {
    action_->setShortcut(ToKeySequence(keys_));
    action_->setShortcutContext(Qt::WindowShortcut);
  }
  // triggered comes from the user only (the menu, the shortcut), never from setChecked.
  QObject::connect(action_, &QAction::triggered, [this] { RunHandler(on_click_); });
  menu.Adopt(*this);
  Refresh();
}

std::string QtMenuItem::Caption() const {
  return ToStd(action_->text().section(kKeysColumn, 0, 0));
}

void QtMenuItem::SetCaption(const std::string& caption) {
  QString text = ToQString(caption);
  if (windows_) {
    text += kKeysColumn + ToKeySequence(keys_).toString(QKeySequence::NativeText);
  }
  action_->setText(text);
}

void QtMenuItem::SetValue(int value) {
  if (!action_->isCheckable()) return;
  const QSignalBlocker quiet(action_);
  action_->setChecked(value != 0);
}

void QtMenuItem::Refresh() {
  // A disabled or hidden action takes neither clicks nor its shortcut.
  action_->setEnabled(enabled_ && menu_.Enabled());
  action_->setVisible(visible_ && menu_.Visible());
}

}  // namespace ui::qt
