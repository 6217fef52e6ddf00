#include "scenario/random_driver.h"

#include <time.h>

#include <memory>
#include <set>

#include "core/embedded_spectrum.h"
#include "core/tramolux.h"
#include "scenario/random_checks.h"
#include "scenario/random_picker.h"
#include "scenario/random_platform.h"
#include "scenario/random_rng.h"
#include "scenario/random_sandbox.h"

namespace scenario::random {

namespace {

using ui::headless::HeadlessControl;

// How often the pending events between two steps of an action's idle work
// (a fill's rows) bring an action of their own.
constexpr double kBetweenStepsActionChance = 0.05;

double ProcessorSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::string Joined(const std::vector<std::string>& failures) {
  std::string text;
  for (const std::string& failure : failures) text += (text.empty() ? "" : "\n") + failure;
  return text;
}

// How a session's editor starts, as the window's program starts it: on the
// ROM the setting chooses, else on the usual one, and with the listing
// named on its command line. Both ROMs are files of the sandbox that no
// Spectrum boots on (a named pipe, /dev/zero, a file of 1 GB, …), so that
// every start checks them and none makes the actions slow.
struct StartChoice {
  std::string rom, usual, listing;
};

StartChoice PickStart(Rng& rng) {
  return {rng.Pick(Sandbox::RomFiles()), rng.Pick(Sandbox::RomFiles()),
          rng.Pick(Sandbox::StartListings())};
}

// The editor in a throw-away folder of its own, on the headless platform.
class Session {
 public:
  Session(const DriverOptions& options, const StartChoice& start)
      : platform_(headless_, sandbox_),
        editor_(std::make_unique<core::Tramolux>(platform_)),
        invariants_(*editor_, headless_, sandbox_) {
    editor_->Window().Show(false);
    if (!options.spectrum_rom.empty()) {
      std::string error;
      std::unique_ptr<core::EmbeddedSpectrum> spectrum =
          core::EmbeddedSpectrum::StartOn(options.spectrum_rom, error);
      if (!spectrum) throw std::runtime_error("the Spectrum did not start: " + error);
      editor_->Spectrum().SetSpectrum(std::move(spectrum), core::SpectrumWaits::kBriefly,
                                      DriverOptions::kSpectrumBudgetSeconds);
    } else if (!start.rom.empty()) {
      headless_.SetSetting(core::Tramolux::kRomSetting, start.rom);
      editor_->StartUp(start.listing, core::SpectrumWaits::kForEveryRun, start.usual);
    }
    if (options.setup) options.setup(platform_, *editor_);
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  const Sandbox& Folder() const { return sandbox_; }
  ui::headless::HeadlessPlatform& Headless() { return headless_; }
  DriverPlatform& Platform() { return platform_; }
  bool Ended() { return !editor_->Window().IsShown(); }

  // Runs `action`, timed; what went wrong in it and after it.
  std::vector<std::string> Act(const std::function<void()>& action, ActionFacts& facts,
                               double limit, double& took) {
    std::vector<std::string> failures;
    platform_.ActionStarts();
    const bool open_pending = editor_->ListingOpen().OpenPending();
    const double start = ProcessorSeconds();
    try {
      action();
    } catch (const std::exception& error) {
      failures.push_back(std::string("the action threw: ") + error.what());
    } catch (...) {
      failures.push_back("the action threw something that is no std::exception");
    }
    took = ProcessorSeconds() - start;
    if (took > limit) {
      failures.push_back("the action took " + std::to_string(took) + " s of processor time");
    }
    facts.boxes = platform_.BoxesThisAction();
    facts.open_applied = open_pending && !editor_->ListingOpen().OpenPending();
    for (std::string& failure : invariants_.Check(facts)) failures.push_back(std::move(failure));
    if (!platform_.Breach().empty()) failures.push_back(platform_.Breach());
    return failures;
  }

 private:
  Sandbox sandbox_;  // first: the editor starts inside it, and it goes last
  ui::headless::HeadlessPlatform headless_;
  DriverPlatform platform_;
  std::unique_ptr<core::Tramolux> editor_;
  Invariants invariants_;
};

class RandomRun {
 public:
  explicit RandomRun(const DriverOptions& options) : options_(options), rng_(options.seed) {}

  DriverResult Run() {
    DriverResult result;
    for (long number = 1; number <= options_.actions; ++number) {
      if (!session_ || session_->Ended()) {
        if (!StartSession(number, result)) return result;
      }
      if (!Step(number, result)) return result;
      ++result.actions;
    }
    return result;
  }

 private:
  void Journal(const std::string& record) {
    if (options_.journal) options_.journal(record);
  }

  bool StartSession(long number, DriverResult& result) {
    session_.reset();
    const StartChoice start = PickStart(rng_);
    script_ = "# random_actions --seed " + std::to_string(options_.seed) +
              ": the session from action " + std::to_string(number) + " of the run\n" +
              "# started with the ROM setting " + start.rom + ", the usual ROM " + start.usual +
              " and the listing '" + start.listing + "'\n";
    script_actions_ = 0;
    Journal("S " + std::to_string(options_.seed) + " " + std::to_string(number));
    try {
      session_ = std::make_unique<Session>(options_, start);
    } catch (const std::exception& error) {
      result.failure = DriverFailure{
          number, 0, std::string("the editor did not start: ") + error.what(), script_};
      return false;
    }
    ++result.sessions;
    picker_.emplace(rng_, session_->Folder(), kMainWindow);
    session_->Platform().AnswerWith(&rng_, [this](const Action& answer) { Inner(answer); });
    session_->Headless().SetPendingEventsCallback([this] { BetweenSteps(); });
    return true;
  }

  // A pending or answer line of the action running now.
  void Inner(const Action& action) {
    const std::string line = FormatAction(action);
    Journal("I " + line);
    inner_ += line + "\n";
    if (action.verb != Verb::Answer) facts_.actions.push_back(action);
  }

  void BetweenSteps() {
    ++pump_calls_;
    if (!in_action_ || pump_failure_ || !rng_.Chance(kBetweenStepsActionChance)) return;
    Action action = picker_->BetweenSteps(session_->Headless());
    action.pump_call = pump_calls_;
    Inner(action);
    try {
      RunAction(action, session_->Headless(), kMainWindow);
    } catch (const std::exception& error) {
      pump_failure_ =
          std::string("the action between the steps of the action's work threw: ") + error.what();
    }
  }

  bool Step(long number, DriverResult& result) {
    const Action action = picker_->Next(session_->Headless());
    const std::string line = FormatAction(action);
    Journal("A " + std::to_string(number) + " " + line);
    facts_ = ActionFacts{{action}, {}};
    inner_.clear();
    pump_calls_ = 0;
    pump_failure_.reset();
    picker_->RememberReachable();
    in_action_ = true;
    double took = 0;
    std::vector<std::string> failures =
        session_->Act([&] { RunAction(action, session_->Headless(), kMainWindow); }, facts_,
                      options_.time_limit_seconds, took);
    in_action_ = false;
    NoteTime(took, number, result);
    if (pump_failure_) failures.insert(failures.begin(), *pump_failure_);
    script_ += inner_ + line + "\n";
    ++script_actions_;
    if (!failures.empty()) {
      result.failure = DriverFailure{number, script_actions_, Joined(failures), script_};
      return false;
    }
    Journal("D " + std::to_string(number));
    return true;
  }

  static void NoteTime(double took, long number, DriverResult& result) {
    if (took <= result.slowest_seconds) return;
    result.slowest_seconds = took;
    result.slowest_action = number;
  }

  const DriverOptions& options_;
  Rng rng_;
  std::unique_ptr<Session> session_;
  std::optional<ActionPicker> picker_;
  std::string script_;
  long script_actions_ = 0;
  // The action running now.
  ActionFacts facts_;
  std::string inner_;
  int pump_calls_ = 0;
  bool in_action_ = false;
  std::optional<std::string> pump_failure_;
};

}  // namespace

DriverResult RunRandomActions(const DriverOptions& options) {
  return RandomRun(options).Run();
}

DriverResult ReplayScript(const std::vector<Action>& script, const DriverOptions& options) {
  DriverResult result;
  std::unique_ptr<Session> session;
  try {
    session = std::make_unique<Session>(options, StartChoice{});
  } catch (const std::exception& error) {
    result.failure =
        DriverFailure{0, 0, std::string("the editor did not start: ") + error.what(), ""};
    return result;
  }
  result.sessions = 1;
  ScriptRunner runner(session->Headless(), kMainWindow);
  ActionFacts facts;
  std::string done;
  for (const Action& action : script) {
    done += FormatAction(action) + "\n";
    if (action.pump_call > 0 || action.verb == Verb::Answer) {
      runner.Run(action);
      if (action.pump_call > 0) facts.actions.push_back(action);
      continue;
    }
    facts.actions.push_back(action);
    double took = 0;
    const std::vector<std::string> failures =
        session->Act([&] { runner.Run(action); }, facts, options.time_limit_seconds, took);
    facts = ActionFacts{};
    if (!failures.empty()) {
      const long number = result.actions + 1;
      result.failure = DriverFailure{
          number, number, "line " + std::to_string(action.line) + ": " + Joined(failures), done};
      return result;
    }
    ++result.actions;
  }
  return result;
}

}  // namespace scenario::random
