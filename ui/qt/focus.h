// Input focus as the logic sees it: one control of the whole platform holds
// it, and moving it runs the lost-focus handler of the old holder, then the
// got-focus handler of the new one. Real focus events drive it. Focus that
// leaves because the application lost activation or a popup opened is no
// move: the holder keeps it, and gets nothing when Qt gives it back. Focus
// arriving in another window of ours is a move like any other.
#pragma once

#include <QObject>

namespace ui::qt {

class FocusClient {
 public:
  virtual ~FocusClient() = default;
  virtual void RunGotFocus() = 0;
  virtual void RunLostFocus() = 0;
};

class FocusTracker {
 public:
  // The widget of `client` received or lost Qt's keyboard focus.
  void FocusIn(FocusClient& client, Qt::FocusReason reason);
  void FocusOut(FocusClient& client, Qt::FocusReason reason);
  // The logic moved the focus while the window could not take it (hidden or
  // inactive): the same handlers run as for a real move.
  void MoveTo(FocusClient& client);
  FocusClient* Holder() const { return holder_; }
  // The client is going away; it must not be called any more.
  void Forget(FocusClient& client);

 private:
  FocusClient* holder_ = nullptr;
};

// Event filter that reports the focus events of one widget to a tracker.
class FocusWatch : public QObject {
 public:
  FocusWatch(QObject* watched, FocusTracker& tracker, FocusClient& client);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  FocusTracker& tracker_;
  FocusClient& client_;
};

}  // namespace ui::qt
