// Small helpers shared by the Qt tests.
#pragma once

#include <QApplication>
#include <QFileInfo>
#include <QListWidget>
#include <QTest>
#include <QWidget>
#include <functional>
#include <string>

#include "ui/qt/platform.h"

namespace ui::qt::testing {

// The widget of control `name` in `window`.
inline QWidget* WidgetOf(Window& window, const std::string& name) {
  auto& qt_window = dynamic_cast<QtWindow&>(window);
  return qt_window.Widget().findChild<QWidget*>(QString::fromStdString(name));
}

inline QWidget& FormOf(Window& window) {
  return dynamic_cast<QtWindow&>(window).Widget();
}

// Shows the window and waits until it takes input.
inline bool ShowActive(Window& window) {
  window.Show(false);
  QWidget& form = FormOf(window);
  form.activateWindow();
  return QTest::qWaitForWindowActive(&form);
}

// Waits up to `ms` for `condition`, letting events run.
inline bool WaitFor(const std::function<bool()>& condition, int ms = 2000) {
  QElapsedTimer clock;
  clock.start();
  while (!condition()) {
    if (clock.elapsed() > ms) return false;
    QTest::qWait(5);
  }
  return true;
}

// A click on a file of the real file list `File1`, once the list shows it.
inline bool ClickFile(Window& picker, const QString& path) {
  auto* view = qobject_cast<QListWidget*>(WidgetOf(picker, "File1"));
  if (view == nullptr) return false;
  const QString name = QFileInfo(path).fileName();
  QListWidgetItem* item = nullptr;
  const bool listed = WaitFor([&] {
    const auto found = view->findItems(name, Qt::MatchExactly);
    item = found.isEmpty() ? nullptr : found.front();
    return item != nullptr;
  });
  if (!listed) return false;
  view->scrollToItem(item);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(item).center());
  return true;
}

}  // namespace ui::qt::testing
