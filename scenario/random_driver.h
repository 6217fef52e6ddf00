// The random-action driver: N user actions drawn at random on the headless
// editor, every invariant checked after each, a failure reported with the
// script that reproduces it.
//
// A run is a series of sessions. Each session starts the editor afresh in a
// throw-away folder of its own (random_sandbox.h) and ends when the user
// closes the main window. Message boxes are answered at random; between
// the steps of a long operation, where pending events run (a fill between
// its rows), an action sometimes comes, STOP above all. The script of a session holds
// each action after the answer and pending lines it needed, so that
// ReplayScript (or `random_actions --replay`) does exactly the same again.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/tramolux.h"
#include "scenario/script.h"
#include "ui/headless/headless_platform.h"

namespace scenario::random {

inline constexpr char kMainWindow[] = "Tramolux";

struct DriverOptions {
  std::uint64_t seed = 1;
  long actions = 1000;
  // Processor time one action may take, with everything its pump runs.
  double time_limit_seconds = 1.0;
  // Runs when a session has started the editor, with the platform the editor
  // sees (tests add windows here).
  std::function<void(ui::Platform&, core::Tramolux&)> setup;
  // Receives the journal records (random_journal.h) as they happen.
  std::function<void(const std::string&)> journal;
  // The ROM of a Spectrum that each session's editor runs its program on,
  // waiting for it as the window does (briefly), each run within
  // kSpectrumBudgetSeconds; empty for none.
  std::string spectrum_rom;
  static constexpr double kSpectrumBudgetSeconds = 5;
};

struct DriverFailure {
  long action = 0;         // its number in the run (or in the script replayed), from 1
  long script_action = 0;  // its number in its session's script, from 1
  std::string what;        // what went wrong, one line a fault
  std::string script;      // the session up to and including it, as a script
};

struct DriverResult {
  long actions = 0;  // actions run whose checks held
  long sessions = 0;
  double slowest_seconds = 0;  // the most processor time one action took
  long slowest_action = 0;
  std::optional<DriverFailure> failure;
};

DriverResult RunRandomActions(const DriverOptions& options);

// Replays a script in a fresh session with the same checks (seed, actions
// and journal of the options are not used).
DriverResult ReplayScript(const std::vector<Action>& script, const DriverOptions& options);

}  // namespace scenario::random
