// Runs the window's programs on a Spectrum in a thread of its own, so that a
// long run never holds up the editor. Of the programs the view asks for,
// only the newest matters: a run of an older one is cancelled, unless the
// newer program only adds to it (a stroke after a rerun), in which case it
// ends and the newer one goes on from the machine it left. A program asked
// for with its result kept (a spray's dots, an opened listing, a saved
// screen) runs to its end in its turn, whatever is asked after it.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "core/spectrum_view.h"

namespace core {

class SpectrumWorker {
 public:
  // Takes the runner over; from now on it is used on the worker's thread only.
  // `budget_seconds`: the Spectrum time any run may take.
  SpectrumWorker(std::unique_ptr<SpectrumRunner> runner, double budget_seconds);
  // Cancels the run under way and waits for the thread.
  ~SpectrumWorker();
  SpectrumWorker(const SpectrumWorker&) = delete;
  SpectrumWorker& operator=(const SpectrumWorker&) = delete;

  // Asks for what `program`, loaded from a tape naming it `tape_name`,
  // leaves on the Spectrum and returns at once; the
  // request's number comes back with its result. `adds_to_last` says that the
  // program is the last one asked for with statements added (the run under
  // way is then not cancelled). Asking for the program last asked for
  // changes nothing and gives its number again.
  // With `keep`, the request is not the view's: its result is kept for
  // TakeKept, its run is neither skipped nor cancelled for newer programs,
  // and the view's newest request stays what it was (a kept request for the
  // view's newest program keeps that one's result).
  std::uint64_t Request(const std::string& program, const std::string& tape_name, bool adds_to_last,
                        bool keep = false);
  // The kept result of request `number`, waiting for it at most `timeout`
  // (without one, as long as it takes); given once. Empty at once for a
  // request that is not kept.
  std::optional<SpectrumShown> TakeKept(std::uint64_t number,
                                        std::optional<std::chrono::milliseconds> timeout);
  // A kept request no longer wanted: its result goes, and it is skipped or
  // cancelled unless it is the view's newest.
  void Forget(std::uint64_t number);

  // The result of the view's newest request once it is ready: waits at most
  // `timeout` for it. A result is given once.
  std::optional<SpectrumShown> Wait(std::chrono::milliseconds timeout);
  // The same without a time limit; empty only when the newest result was
  // given already.
  std::optional<SpectrumShown> WaitAll();

  // Whether the newest request's result is not ready yet.
  bool Busy() const;
  // How long (real time) the run under way has taken, and the share of its
  // Spectrum time budget it used (0 to 1); zero when no run is under way.
  std::chrono::milliseconds RunningFor() const;
  double BudgetUsed() const;

  const std::string& RomName() const { return rom_name_; }
  // The runner's SnapshotAfterLoading, made on the calling thread while
  // the worker's run goes on.
  std::optional<LoadedSnapshot> SnapshotAfterLoading(const std::string& tape) const {
    return runner_->SnapshotAfterLoading(tape);
  }

 private:
  void Work();

  std::unique_ptr<SpectrumRunner> runner_;
  const std::string rom_name_;
  const std::int64_t budget_tstates_;

  struct Asked {
    std::uint64_t number;
    std::string program;
    std::string tape_name;
  };
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Asked> queue_;                      // asked for and not taken yet, oldest first
  std::uint64_t last_number_ = 0;                // the last request number given
  std::string view_asked_;                       // the view's newest program
  std::string view_asked_name_;                  // and its tape's name
  std::uint64_t view_number_ = 0;                // its request number, 0 before the first
  bool view_ended_ = true;                       // its run ended (or it was given at once)
  std::optional<SpectrumShown> result_;          // of view_number_, not given yet
  std::optional<SpectrumShown> view_last_;       // of view_number_, given or not
  std::set<std::uint64_t> keep_;                 // kept requests whose run has not ended
  std::map<std::uint64_t, SpectrumShown> kept_;  // their results, not taken yet
  std::uint64_t running_number_ = 0;             // the request the thread runs
  bool running_ = false;
  std::chrono::steady_clock::time_point run_start_{};
  bool quit_ = false;

  std::atomic<bool> cancel_{false};
  std::atomic<std::int64_t> used_{0};  // T-states of the run under way

  std::thread thread_;
};

}  // namespace core
