// Small helpers shared by the Qt tests.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <utility>
#include <vector>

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
// The user's own text in a multi-line code box, as a paste over all of it
// would leave it (CR LF becomes the box's line breaks).
inline void ReplaceTextAsUser(Window& window, const std::string& name, const std::string& text) {
  auto* box = qobject_cast<QPlainTextEdit*>(WidgetOf(window, name));
  if (box == nullptr) return;
  QString plain = QString::fromStdString(text);
  plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  box->setPlainText(plain);
}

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

// Answers every message box that shows up while it lives: records its
// title and text, then presses `press` (NoButton: closes the box). A box
// still open after five seconds is closed all the same, so that no test
// waits for one forever.
class BoxAnswerer : public QObject {
 public:
  explicit BoxAnswerer(QMessageBox::StandardButton press = QMessageBox::Ok) : press_(press) {
    qApp->installEventFilter(this);
  }
  ~BoxAnswerer() override { qApp->removeEventFilter(this); }
  void SetPress(QMessageBox::StandardButton press) { press_ = press; }

  std::vector<std::pair<QString, QString>> shown;  // title, text

  bool eventFilter(QObject* object, QEvent* event) override {
    auto* box = qobject_cast<QMessageBox*>(object);
    if (box == nullptr || event->type() != QEvent::Show) return false;
    shown.emplace_back(box->windowTitle(), box->text());
    QPointer<QMessageBox> open(box);
    const QMessageBox::StandardButton press = press_;
    QTimer::singleShot(0, box, [open, press] {
      if (!open) return;
      if (QAbstractButton* button = open->button(press)) {
        button->click();
      } else {
        open->close();
      }
    });
    QTimer::singleShot(5000, box, [open] {
      if (open && open->isVisible()) open->close();
    });
    return false;
  }

 private:
  QMessageBox::StandardButton press_;
};

}  // namespace ui::qt::testing
