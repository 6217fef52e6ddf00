// Draws the random user's next action from what the windows show at that
// moment, generically: every control of every shown window that takes input
// (only the modal one while a modal window is shown), by its kind, enabled
// and visible as the headless window system says, and the key shortcuts of
// those windows; timers of every window.
// A window or control added later is covered without a change here.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "scenario/random_rng.h"
#include "scenario/random_sandbox.h"
#include "scenario/script.h"
#include "ui/headless/headless_platform.h"

namespace scenario::random {

class ActionPicker {
 public:
  ActionPicker(Rng& rng, const Sandbox& sandbox, std::string main_window);

  // The next action; names of the main window's controls carry no window.
  Action Next(const ui::headless::HeadlessPlatform& platform);

  // The controls that were reachable when Next last drew an action become
  // the ones BetweenSteps compares with: call it before the action runs.
  void RememberReachable() { before_ = reachable_; }

  // An action taken between two steps of a long operation (a fill's rows),
  // where pending events run: the stop button where there is one, often a
  // control that became reachable during the operation, else any action.
  Action BetweenSteps(const ui::headless::HeadlessPlatform& platform);

 private:
  struct Candidate;

  void AddScreenActions(std::vector<Candidate>& candidates);
  Action Complete(const Candidate& candidate);
  Action Named(Verb verb, const ui::headless::HeadlessWindow& window,
               const ui::headless::HeadlessControl& control) const;
  Action ScreenAction(Verb verb, const ui::headless::HeadlessWindow& window);
  double Coordinate(double extent);
  int WindowSize();
  std::string TypedText(const ui::headless::HeadlessControl& box);
  bool FolderChoice(const ui::headless::HeadlessControl& list, std::string& choice);

  // The controls of `window` the user can act on now, as
  // HeadlessControl::Reachable says, in one pass.
  std::vector<const ui::headless::HeadlessControl*> ReachableIn(
      const ui::headless::HeadlessWindow& window);

  Rng& rng_;
  const Sandbox& sandbox_;
  std::string main_window_;
  // Each window's controls: the index of the frame each sits in, -1 for
  // none (they are fixed once the window is built).
  std::map<const ui::headless::HeadlessWindow*, std::vector<int>> containers_;
  std::vector<const ui::headless::HeadlessControl*> reachable_;  // sorted
  std::vector<const ui::headless::HeadlessControl*> before_;     // sorted
  std::optional<std::pair<double, double>> last_position_;       // of a screen action
};

}  // namespace scenario::random
