// Input focus as the logic sees it: one control of the whole platform holds
// it, and moving it runs the lost-focus handler of the old holder, then the
// got-focus handler of the new one. The rule is the headless platform's:
//
// - A move that a lost-focus handler redirects (it sets the focus itself,
//   "validate and refocus") is no second move: the control the focus was
//   leaving for runs nothing, and the old holder no second lost-focus.
// - Real focus events of the user's doing drive it (a click, Tab, a
//   shortcut). Focus that comes or goes because a window was activated or
//   deactivated, or a popup opened, is no move: the holder keeps it. Qt's
//   own choice of a focus widget in a window being activated is undone when
//   that widget is not the holder, so that the keyboard and the logic agree.
// - While the logic hides, disables or shows something (a Quiet scope), Qt
//   may move its focus elsewhere: that is no move either.
// - A click whose focus move showed a message box is no click: the user let
//   go of the button while the box was shown (see DropsInterruptedPress).
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <map>

namespace ui::qt {

class FocusClient {
 public:
  virtual ~FocusClient() = default;
  virtual void RunGotFocus() = 0;
  virtual void RunLostFocus() = 0;
  // Whether a mouse press that took the focus is dropped when the lost-focus
  // handler showed a message box meanwhile (the release went to the box).
  // The screen decides for itself: it keeps a press whose button is still down.
  virtual bool DropsInterruptedPress() const { return true; }
};

class FocusTracker {
 public:
  // Registers the widget that stands for `client` and starts watching it.
  void Watch(QWidget& widget, FocusClient& client);
  // The client is going away; it must not be called any more.
  void Forget(FocusClient& client);

  // Qt's focus events of a watched widget.
  void FocusIn(FocusClient& client, Qt::FocusReason reason);
  void FocusOut(FocusClient& client, Qt::FocusReason reason);

  // The logic's SetFocus, also for a window that cannot take Qt's focus now
  // (hidden or inactive): the same handlers run as for a real move.
  void MoveTo(FocusClient* client);
  FocusClient* Holder() const { return holder_; }

  // Whether a message box was shown while the focus was moving to `client`
  // last (its lost-focus handler showed one); asking clears it.
  bool TakeInterruptedArrival(const FocusClient& client);

  // Focus events are no moves while one of these lives.
  class Quiet {
   public:
    explicit Quiet(FocusTracker& tracker);
    ~Quiet();
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

   private:
    FocusTracker& tracker_;
  };

 private:
  FocusClient* ClientOf(QWidget* widget) const;
  // Clears Qt's focus where it sits on a watched widget other than the holder.
  void Resync();

  FocusClient* holder_ = nullptr;
  FocusClient* arriving_ = nullptr;  // holder, its got-focus not run yet
  const FocusClient* interrupted_ = nullptr;
  int quiet_ = 0;
  std::map<const QWidget*, FocusClient*> clients_;
  std::map<const FocusClient*, QPointer<QWidget>> widgets_;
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

// How many message boxes the platform has shown so far.
std::uint64_t MessageBoxesShown();

}  // namespace ui::qt
