#include "ui/qt/focus.h"

#include <QEvent>
#include <QFocusEvent>

namespace ui::qt {

namespace {
// Focus that leaves only because the whole window lost activation, or
// because a popup (a drop-down list, a menu) opened over it.
bool WindowLevel(Qt::FocusReason reason) {
  return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}
}  // namespace

void FocusTracker::FocusIn(FocusClient& client, Qt::FocusReason) {
  MoveTo(client);
}

void FocusTracker::FocusOut(FocusClient& client, Qt::FocusReason reason) {
  if (WindowLevel(reason) || holder_ != &client) return;
  holder_ = nullptr;
  client.RunLostFocus();
}

void FocusTracker::MoveTo(FocusClient& client) {
  if (holder_ == &client) return;  // the window was re-activated: no move
  FocusClient* previous = holder_;
  holder_ = &client;
  if (previous != nullptr) previous->RunLostFocus();
  // A lost-focus handler may itself have moved the focus elsewhere.
  if (holder_ == &client) client.RunGotFocus();
}

void FocusTracker::Forget(FocusClient& client) {
  if (holder_ == &client) holder_ = nullptr;
}

FocusWatch::FocusWatch(QObject* watched, FocusTracker& tracker, FocusClient& client)
    : QObject(watched), tracker_(tracker), client_(client) {
  watched->installEventFilter(this);
}

bool FocusWatch::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    tracker_.FocusIn(client_, static_cast<QFocusEvent*>(event)->reason());
  } else if (event->type() == QEvent::FocusOut) {
    tracker_.FocusOut(client_, static_cast<QFocusEvent*>(event)->reason());
  }
  return false;
}

}  // namespace ui::qt
