// Small helpers shared by the Qt tests.
#pragma once

#include <QApplication>
#include <QDir>
#include <QFileSystemModel>
#include <QListView>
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

// The process's current folder for one test: the save dialog starts there.
class CurrentFolder {
 public:
  explicit CurrentFolder(const QString& path) : old_(QDir::currentPath()) {
    QDir::setCurrent(path);
  }
  ~CurrentFolder() { QDir::setCurrent(old_); }
  CurrentFolder(const CurrentFolder&) = delete;
  CurrentFolder& operator=(const CurrentFolder&) = delete;

 private:
  QString old_;
};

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
  auto* view = qobject_cast<QListView*>(WidgetOf(picker, "File1"));
  auto* model = view == nullptr ? nullptr : qobject_cast<QFileSystemModel*>(view->model());
  if (model == nullptr) return false;
  QModelIndex index;
  const bool listed = WaitFor([&] {
    index = model->index(path);
    return index.isValid() && !view->visualRect(index).isEmpty();
  });
  if (!listed) return false;
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
  return true;
}

}  // namespace ui::qt::testing
