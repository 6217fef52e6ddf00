// A window's key shortcuts (WindowSpec::shortcuts) on Qt: one QShortcut each,
// live while the window is the active one, so that another window shown
// modally (or a message box) takes them. Qt's text boxes would take several
// of these keys for their own undo (ShortcutOverride): on the window's
// controls the shortcuts come first, and the undo and redo keys a shortcut
// leaves do nothing there, so that the window's is the only history.
#pragma once

#include <QKeySequence>
#include <QObject>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "ui/form.h"

namespace ui::qt {

class WindowShortcuts : public QObject {
 public:
  // `window` is the top-level widget; keys that name no combination, or one
  // twice, are a fault of the declaration (std::logic_error).
  // `letter_keys` (WindowSpec::letter_keys) run where the focus is on no
  // text box the user types in; there the letter is typing.
  WindowShortcuts(const std::string& window_name, const std::vector<Shortcut>& shortcuts,
                  const std::vector<Shortcut>& letter_keys, QWidget& window);

  // A key combination that something else of the window takes (a menu
  // entry's QAction): the controls leave it to the window, as they leave the
  // shortcuts. One that is a shortcut or taken already is a fault of the
  // declaration (std::logic_error).
  void Reserve(const std::string& normal);
  // Puts the shortcuts before the control's own keys.
  void Guard(QWidget& control);
  // Drops the handlers: the keys run nothing any more.
  void Silence();

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::string window_name_;
  std::vector<QKeySequence> keys_;
  std::vector<QKeySequence> letters_;
  std::vector<std::function<void()>> handlers_;
  bool silenced_ = false;
};

// The key combination in Qt's terms; `normal` as ui::NormalShortcut spells it.
QKeySequence ToKeySequence(const std::string& normal);

}  // namespace ui::qt
