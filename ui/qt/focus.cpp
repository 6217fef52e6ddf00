#include "ui/qt/focus.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>

namespace ui::qt {

namespace {

// Focus that leaves or arrives only because a window was activated or
// deactivated, or a popup (a drop-down list, a menu) opened or closed.
bool WindowLevel(Qt::FocusReason reason) {
  return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
         reason == Qt::MenuBarFocusReason;
}

}  // namespace

void FocusTracker::Watch(QWidget& widget, FocusClient& client) {
  clients_[&widget] = &client;
  widgets_[&client] = &widget;
  new FocusWatch(&widget, *this, client);
  // Lists and text areas take their presses in the viewport.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(&widget)) {
    new FocusWatch(area->viewport(), *this, client);
  }
}

void FocusTracker::Forget(FocusClient& client) {
  if (holder_ == &client) holder_ = nullptr;
  if (arriving_ == &client) arriving_ = nullptr;
  if (interrupted_ == &client) interrupted_ = nullptr;
  const auto widget = widgets_.find(&client);
  if (widget == widgets_.end()) return;
  clients_.erase(widget->second.data());
  widgets_.erase(widget);
}

FocusClient* FocusTracker::ClientOf(QWidget* widget) const {
  for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    const auto found = clients_.find(w);
    if (found != clients_.end()) return found->second;
    if (w->isWindow()) break;
  }
  return nullptr;
}

void FocusTracker::FocusIn(FocusClient& client, Qt::FocusReason reason) {
  if (quiet_ > 0 || holder_ == &client) return;
  if (WindowLevel(reason)) {
    if (reason == Qt::ActiveWindowFocusReason) Resync();
    return;
  }
  MoveTo(&client);
}

void FocusTracker::FocusOut(FocusClient& client, Qt::FocusReason reason) {
  if (quiet_ > 0 || WindowLevel(reason) || holder_ != &client) return;
  // Qt already knows where the focus goes; the move is one step from here to
  // there, so that a lost-focus handler that moves it again wins.
  MoveTo(ClientOf(QApplication::focusWidget()));
}

void FocusTracker::MoveTo(FocusClient* client) {
  if (holder_ == client) return;
  FocusClient* previous = holder_;
  // A client whose got-focus has not run yet (the lost-focus handler of the
  // one before moved the focus on) does not run its lost-focus either.
  const bool previous_arrived = previous != arriving_;
  holder_ = client;
  arriving_ = client;
  interrupted_ = nullptr;
  const std::uint64_t boxes = MessageBoxesShown();
  if (previous != nullptr && previous_arrived) previous->RunLostFocus();
  if (client != nullptr && MessageBoxesShown() != boxes) interrupted_ = client;
  if (client != nullptr && holder_ == client) {
    arriving_ = nullptr;
    client->RunGotFocus();
  }
}

bool FocusTracker::TakeInterruptedArrival(const FocusClient& client) {
  const bool interrupted = interrupted_ == &client;
  if (interrupted) interrupted_ = nullptr;
  return interrupted;
}

void FocusTracker::Resync() {
  QWidget* focused = QApplication::focusWidget();
  FocusClient* client = ClientOf(focused);
  if (client == nullptr || client == holder_) return;
  const Quiet quiet(*this);
  const auto holder = widgets_.find(holder_);
  QWidget* wanted = holder == widgets_.end() ? nullptr : holder->second.data();
  const bool takes = wanted != nullptr && wanted->window() == focused->window() &&
                     wanted->isVisible() && wanted->isEnabled() &&
                     wanted->focusPolicy() != Qt::NoFocus;
  if (takes) {
    wanted->setFocus(Qt::OtherFocusReason);
  } else {
    focused->clearFocus();
  }
}

FocusTracker::Quiet::Quiet(FocusTracker& tracker) : tracker_(tracker) {
  ++tracker_.quiet_;
}

FocusTracker::Quiet::~Quiet() {
  if (--tracker_.quiet_ == 0) tracker_.Resync();
}

FocusWatch::FocusWatch(QObject* watched, FocusTracker& tracker, FocusClient& client)
    : QObject(watched), tracker_(tracker), client_(client) {
  watched->installEventFilter(this);
}

bool FocusWatch::eventFilter(QObject*, QEvent* event) {
  const bool press =
      event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
  if (press && client_.DropsInterruptedPress() && tracker_.TakeInterruptedArrival(client_)) {
    return true;  // the press never reaches the widget: no click
  }
  if (event->type() == QEvent::FocusIn) {
    tracker_.FocusIn(client_, static_cast<QFocusEvent*>(event)->reason());
  } else if (event->type() == QEvent::FocusOut) {
    tracker_.FocusOut(client_, static_cast<QFocusEvent*>(event)->reason());
  }
  return false;
}

}  // namespace ui::qt
