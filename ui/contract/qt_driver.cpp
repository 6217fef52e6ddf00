#include "ui/contract/qt_driver.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <cstdlib>
#include <optional>

#include "ui/qt/menus.h"
#include "ui/qt/shortcuts.h"
#include "ui/qt/timer.h"
#include "ui/qt/window.h"
#include "ui/screen.h"
#include "ui/shortcut.h"

namespace ui::contract {

namespace {

// A box that is still open after this long is closed, so that no test hangs.
constexpr int kBoxPatienceMs = 5000;

Qt::MouseButton QtButton(int button) {
  switch (button) {
    case kRightButton:
      return Qt::RightButton;
    case kMiddleButton:
      return Qt::MiddleButton;
    default:
      return Qt::LeftButton;
  }
}

// Where a click lands on a widget: the box of a check box or option button,
// the middle of anything else.
QPoint ClickPoint(QWidget& widget) {
  if (qobject_cast<QAbstractButton*>(&widget) != nullptr &&
      qobject_cast<QPushButton*>(&widget) == nullptr) {
    QStyleOptionButton option;
    option.initFrom(&widget);
    return widget.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &widget).center();
  }
  return widget.rect().center();
}

}  // namespace

// Sees every message box that shows up.
class QtDriver::BoxWatch : public QObject {
 public:
  explicit BoxWatch(QtDriver& driver) : driver_(driver) { qApp->installEventFilter(this); }
  ~BoxWatch() override { qApp->removeEventFilter(this); }

  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      if (auto* box = qobject_cast<QMessageBox*>(object)) driver_.BoxShown(*box);
    }
    return false;
  }

 private:
  QtDriver& driver_;
};

QtDriver::QtDriver() : watch_(std::make_unique<BoxWatch>(*this)) {}

QtDriver::~QtDriver() = default;

Window& QtDriver::Open(const WindowSpec& spec) {
  Window& window = platform_.CreateWindow(spec);
  window.Show(false);
  QWidget& form = dynamic_cast<qt::QtWindow&>(window).Widget();
  form.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&form)) << spec.name << " did not become active";
  return window;
}

QWidget& QtDriver::WidgetOf(Window& window, const std::string& name) {
  qt::ControlCore* control = dynamic_cast<qt::QtWindow&>(window).Core(name);
  if (control == nullptr || control->Widget() == nullptr) {
    throw std::logic_error("no widget for " + name);
  }
  return *control->Widget();
}

QWindow& QtDriver::HandleOf(Window& window) {
  // The window system activates a window the user clicks into.
  QWidget& form = dynamic_cast<qt::QtWindow&>(window).Widget();
  if (!form.isActiveWindow() && QApplication::activeModalWidget() == nullptr) {
    form.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form)) << window.Name() << " did not become active";
  }
  return *form.windowHandle();
}

QPoint QtDriver::InWindow(QWidget& widget, QPoint point) {
  return widget.mapTo(widget.window(), point);
}

ScreenControl& QtDriver::ScreenOf(Window& window) {
  for (qt::ControlCore* control : dynamic_cast<qt::QtWindow&>(window).Controls()) {
    if (auto* screen = dynamic_cast<ScreenControl*>(&control->Interface())) return *screen;
  }
  throw std::logic_error("the window has no screen");
}

QPoint QtDriver::ScreenPoint(Window& window, int x, int y) {
  // The middle of the block that shows screen pixel (x, y).
  const int f = ScreenOf(window).Zoom();
  return WidgetPoint(window, x * f + f / 2, y * f + f / 2);
}

QPoint QtDriver::WidgetPoint(Window& window, int px, int py) {
  return InWindow(WidgetOf(window, ScreenOf(window).Name()), QPoint(px, py));
}

void QtDriver::PressWidgetPixel(Window& window, int px, int py) {
  QTest::mouseMove(&HandleOf(window), WidgetPoint(window, px, py));
  QTest::mousePress(&HandleOf(window), Qt::LeftButton, {}, WidgetPoint(window, px, py));
}

void QtDriver::MoveWidgetPixel(Window& window, int px, int py) {
  QTest::mouseMove(&HandleOf(window), WidgetPoint(window, px, py));
}

void QtDriver::ReleaseWidgetPixel(Window& window, int px, int py) {
  QTest::mouseRelease(&HandleOf(window), Qt::LeftButton, {}, WidgetPoint(window, px, py));
}

void QtDriver::Click(Window& window, const std::string& name) {
  QWidget& widget = WidgetOf(window, name);
  QTest::mouseClick(&HandleOf(window), Qt::LeftButton, {}, InWindow(widget, ClickPoint(widget)));
}

void QtDriver::DoubleClick(Window& window, const std::string& name) {
  QWidget& widget = WidgetOf(window, name);
  QTest::mouseDClick(&HandleOf(window), Qt::LeftButton, {}, InWindow(widget, ClickPoint(widget)));
}

namespace {
QPoint ItemPoint(QWidget& widget, const std::string& item, QWidget*& viewport) {
  auto* list = qobject_cast<QListWidget*>(&widget);
  if (list == nullptr) throw std::logic_error("not a list of items");
  const auto found = list->findItems(QString::fromStdString(item), Qt::MatchExactly);
  if (found.isEmpty()) throw std::logic_error("no item " + item);
  list->scrollToItem(found.front());
  viewport = list->viewport();
  return list->visualItemRect(found.front()).center();
}
}  // namespace

void QtDriver::ClickItem(Window& window, const std::string& name, const std::string& item) {
  QWidget* viewport = nullptr;
  const QPoint at = ItemPoint(WidgetOf(window, name), item, viewport);
  QTest::mouseClick(&HandleOf(window), Qt::LeftButton, {}, InWindow(*viewport, at));
}

void QtDriver::DoubleClickItem(Window& window, const std::string& name, const std::string& item) {
  QWidget* viewport = nullptr;
  const QPoint at = ItemPoint(WidgetOf(window, name), item, viewport);
  QTest::mouseDClick(&HandleOf(window), Qt::LeftButton, {}, InWindow(*viewport, at));
}

void QtDriver::Focus(Window& window, const std::string& name) {
  // What the Tab key does once it has found its way to the control.
  WidgetOf(window, name).setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
}

void QtDriver::PressKey(Window& window, const std::string& name, Key key) {
  QWidget& widget = WidgetOf(window, name);
  if (!widget.hasFocus()) Focus(window, name);
  const Qt::Key code = key == Key::Up     ? Qt::Key_Up
                       : key == Key::Down ? Qt::Key_Down
                       : key == Key::Home ? Qt::Key_Home
                       : key == Key::End  ? Qt::Key_End
                                          : Qt::Key_Return;
  // Through the window, to whichever widget holds the focus.
  QTest::keyClick(&HandleOf(window), code);
}

void QtDriver::Type(Window& window, const std::string& name, const std::string& text) {
  QWidget& box = WidgetOf(window, name);
  Click(window, name);
  QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&box, Qt::Key_Delete);
  const std::u32string characters = QString::fromStdString(text).toStdU32String();
  for (char32_t character : characters) {
    QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, QString::fromUcs4(&character, 1),
                        Qt::NoModifier);
  }
  box.clearFocus();
  QCoreApplication::processEvents();
}

void QtDriver::TypeKeys(Window& window, const std::string& name, const std::string& text) {
  QWidget& box = WidgetOf(window, name);
  if (!box.hasFocus()) Focus(window, name);
  const std::u32string characters = QString::fromStdString(text).toStdU32String();
  for (char32_t character : characters) {
    QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, QString::fromUcs4(&character, 1),
                        Qt::NoModifier);
  }
  QCoreApplication::processEvents();
}

void QtDriver::ScrollText(Window& window, const std::string& name, bool to_end) {
  auto* box = qobject_cast<QAbstractScrollArea*>(&WidgetOf(window, name));
  if (box == nullptr) return;  // a one-line box has no view to scroll
  QScrollBar* bar = box->verticalScrollBar();
  QWidget* viewport = box->viewport();
  const QPoint at = viewport->rect().center();
  // Notch after notch, as a wheel turns, until the view stops at the end.
  for (int notch = 0; notch < 10000; ++notch) {
    if (bar->value() == (to_end ? bar->maximum() : bar->minimum())) break;
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, to_end ? -120 : 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport, &wheel);
  }
  QCoreApplication::processEvents();
}

namespace {

std::string Heard(QWidget& widget, QAccessible::Text text) {
  const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
  return accessible == nullptr ? std::string() : accessible->text(text).toStdString();
}

}  // namespace

std::string QtDriver::HeardName(Window& window, const std::string& name) {
  return Heard(WidgetOf(window, name), QAccessible::Name);
}

std::string QtDriver::HeardDescription(Window& window, const std::string& name) {
  return Heard(WidgetOf(window, name), QAccessible::Description);
}

void QtDriver::ChooseMenuEntry(Window& window, const std::string& entry) {
  auto& qt_window = dynamic_cast<qt::QtWindow&>(window);
  auto* item = dynamic_cast<qt::QtMenuItem*>(qt_window.Core(entry));
  QMenuBar* bar = qt_window.MenuBar();
  if (item == nullptr || bar == nullptr) throw std::logic_error("no menu entry " + entry);
  const ControlSpec* spec = qt_window.Spec(entry);
  auto& menu = dynamic_cast<qt::QtMenu&>(*qt_window.Core(spec->container));
  QMenu& popup = menu.Widget();
  QWindow& handle = HandleOf(window);
  const QRect title = bar->actionGeometry(popup.menuAction());
  QTest::mouseClick(&handle, Qt::LeftButton, {}, InWindow(*bar, title.center()));
  if (!QTest::qWaitFor([&] { return popup.isVisible(); }, 500)) return;  // a menu that is off
  const QRect place = popup.actionGeometry(&item->Action());
  if (place.isValid()) {
    QTest::mouseClick(popup.windowHandle(), Qt::LeftButton, {}, place.center());
  }
  QCoreApplication::processEvents();
  // A click on an entry that takes none leaves the menu open: the user closes it.
  if (popup.isVisible()) popup.hide();
  QCoreApplication::processEvents();
}

void QtDriver::PressShortcut(Window& window, const std::string& keys) {
  const std::optional<std::string> normal = NormalKey(keys);
  if (!normal) throw std::logic_error("no key combination: " + keys);
  const QKeyCombination combination = qt::ToKeySequence(*normal)[0];
  // Through the window, as the keyboard delivers it: the shortcuts first.
  QTest::keyClick(&HandleOf(window), combination.key(), combination.keyboardModifiers());
  QCoreApplication::processEvents();
}

void QtDriver::Reach(Window& window, int x, int y) {
  if (x != pointer_x_ || y != pointer_y_) Move(window, x, y);
}

void QtDriver::Press(Window& window, int x, int y, int button) {
  Reach(window, x, y);
  QTest::mousePress(&HandleOf(window), QtButton(button), {}, ScreenPoint(window, x, y));
}

void QtDriver::Move(Window& window, int x, int y) {
  pointer_x_ = x;
  pointer_y_ = y;
  QTest::mouseMove(&HandleOf(window), ScreenPoint(window, x, y));
}

void QtDriver::Release(Window& window, int x, int y, int button) {
  Reach(window, x, y);
  QTest::mouseRelease(&HandleOf(window), QtButton(button), {}, ScreenPoint(window, x, y));
}

void QtDriver::DoubleClickScreen(Window& window, int x, int y) {
  Reach(window, x, y);
  QTest::mouseDClick(&HandleOf(window), Qt::LeftButton, {}, ScreenPoint(window, x, y));
}

// Notch after notch, as a wheel turns, at the pointer over the screen.
void QtDriver::TurnWheel(Window& window, int x, int y, int notches) {
  Reach(window, x, y);
  QWidget& widget = WidgetOf(window, ScreenOf(window).Name());
  const int f = ScreenOf(window).Zoom();
  const QPoint at(x * f + f / 2, y * f + f / 2);
  for (int notch = 0; notch < std::abs(notches); ++notch) {
    QWheelEvent wheel(at, widget.mapToGlobal(at), QPoint(), QPoint(0, notches > 0 ? 120 : -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&widget, &wheel);
  }
  QCoreApplication::processEvents();
}

// What the widget paints, read back at the middle of the pixel's block,
// whatever factor it paints at.
Rgb QtDriver::ShownOnScreen(Window& window, const std::string& name, int x, int y) {
  QCoreApplication::processEvents();
  QWidget& screen = WidgetOf(window, name);
  const int factor = window.Get<ScreenControl>(name).Zoom();
  const QColor c =
      screen.grab().toImage().pixelColor(x * factor + factor / 2, y * factor + factor / 2);
  return Rgb{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
             static_cast<std::uint8_t>(c.blue())};
}

void QtDriver::Settle() {
  QTest::qWait(30);
}

void QtDriver::CloseBox(Window& window) {
  dynamic_cast<qt::QtWindow&>(window).Widget().close();
}

void QtDriver::ResizeByUser(Window& window, int width, int height) {
  // As the window system does it: the inside takes the new size.
  QWidget& form = dynamic_cast<qt::QtWindow&>(window).Widget();
  const QSize frame = form.frameGeometry().size() - form.geometry().size();
  form.resize(width - frame.width(), height - frame.height());
  QCoreApplication::processEvents();
}

void QtDriver::LetTimerTick(Window& window, const std::string& name, int times) {
  auto* timer = dynamic_cast<qt::QtTimer*>(dynamic_cast<qt::QtWindow&>(window).Core(name));
  if (timer == nullptr) throw std::logic_error("no timer " + name);
  const int until = timer->Ticks() + times;
  // A silenced timer never ticks: the wait ends after a generous interval.
  const int patience = timer->Interval() * times * 2 + 300;
  QElapsedTimer clock;
  clock.start();
  while (timer->Ticks() < until && clock.elapsed() < patience) QTest::qWait(5);
}

void QtDriver::WhenMessageBox(ui::Answer answer, std::function<void()> meanwhile) {
  plans_.push_back({answer, std::move(meanwhile)});
}

std::vector<std::string> QtDriver::MessagesShown() const {
  return shown_;
}

void QtDriver::BoxShown(QMessageBox& box) {
  shown_.push_back(box.windowTitle().toStdString() + " | " + box.text().toStdString());
  // Unplanned, a box gives what the headless one gives: OK, else its first button.
  Plan plan{kOk, {}};
  if (box.button(QMessageBox::Ok) == nullptr) {
    plan.answer = box.button(QMessageBox::Retry) != nullptr ? kRetry
                  : box.button(QMessageBox::Yes) != nullptr ? kYes
                                                            : kSave;
  }
  if (!plans_.empty()) {
    plan = std::move(plans_.front());
    plans_.pop_front();
  }
  QPointer<QMessageBox> shown(&box);
  // Once its event loop runs: what the user does meanwhile, then the answer.
  QTimer::singleShot(0, &box, [this, shown, plan] {
    if (shown) Reply(*shown, plan);
  });
  QTimer::singleShot(kBoxPatienceMs, &box, [shown] {
    if (shown && shown->isVisible()) {
      ADD_FAILURE() << "a message box was left open";
      shown->close();
    }
  });
}

namespace {

QMessageBox::StandardButton StandardButtonFor(ui::Answer answer) {
  switch (answer) {
    case kOk:
      return QMessageBox::Ok;
    case kRetry:
      return QMessageBox::Retry;
    case kYes:
      return QMessageBox::Yes;
    case kNo:
      return QMessageBox::No;
    case kSave:
      return QMessageBox::Save;
    case kDiscard:
      return QMessageBox::Discard;
    case kCancel:
      break;
  }
  return QMessageBox::Cancel;
}

}  // namespace

void QtDriver::Reply(QMessageBox& box, const Plan& plan) {
  if (plan.meanwhile) plan.meanwhile();
  const QMessageBox::StandardButton wanted = StandardButtonFor(plan.answer);
  if (QAbstractButton* button = box.button(wanted)) {
    button->click();
  } else {
    if (plan.answer != kCancel) ADD_FAILURE() << "the box has no button for that answer";
    box.close();  // as its close box: Cancel where there is one, else OK
  }
}

}  // namespace ui::contract
