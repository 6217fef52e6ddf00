// Runs the window's programs on a Spectrum in a thread of its own, so that a
// long run never holds up the editor. Only the newest program asked for
// matters: a run of an older one is cancelled, unless the newer program only
// adds to it (a stroke after a rerun), in which case it ends and the newer
// one goes on from the machine it left.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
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
  // leaves on the Spectrum and returns at once; the request's number comes
  // back with its result. `adds_to_last` says that the program is the last
  // one asked for with statements added (the run under way is then not
  // cancelled). Asking for the program last asked for changes nothing and
  // gives its number again.
  std::uint64_t Request(const std::string& program, const std::string& tape_name,
                        bool adds_to_last);

  // The result of the newest request once it is ready: waits at most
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

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::string asked_;                    // the newest program asked for
  std::string asked_name_;               // and its tape's name
  std::uint64_t asked_number_ = 0;       // its request number
  std::uint64_t taken_number_ = 0;       // the request the thread runs or ran last
  std::optional<SpectrumShown> result_;  // of the newest request, not given yet
  bool running_ = false;
  std::chrono::steady_clock::time_point run_start_{};
  bool quit_ = false;

  std::atomic<bool> cancel_{false};
  std::atomic<std::int64_t> used_{0};  // T-states of the run under way

  std::thread thread_;
};

}  // namespace core
