#include "core/spectrum_worker.h"

#include <algorithm>

namespace core {

SpectrumWorker::SpectrumWorker(std::unique_ptr<SpectrumRunner> runner, double budget_seconds)
    : runner_(std::move(runner)),
      rom_name_(runner_->RomName()),
      budget_tstates_(spectrum::SecondsToTStates(budget_seconds)),
      thread_([this] { Work(); }) {}

SpectrumWorker::~SpectrumWorker() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
    cancel_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

std::uint64_t SpectrumWorker::Request(const std::string& program, const std::string& tape_name,
                                      bool adds_to_last) {
  {
    std::lock_guard lock(mutex_);
    if (asked_number_ > 0 && program == asked_ && tape_name == asked_name_) return asked_number_;
    adds_to_last = adds_to_last && tape_name == asked_name_;
    asked_ = program;
    asked_name_ = tape_name;
    ++asked_number_;
    result_.reset();
    // The run under way is stale unless this program goes on from it.
    if (running_ && !adds_to_last) cancel_ = true;
  }
  changed_.notify_all();
  return asked_number_;
}

// Takes the newest request, runs it, and keeps its result unless a newer
// request came meanwhile.
void SpectrumWorker::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [&] { return quit_ || taken_number_ != asked_number_; });
    if (quit_) return;
    const std::uint64_t number = asked_number_;
    const std::string program = asked_;
    const std::string tape_name = asked_name_;
    taken_number_ = number;
    running_ = true;
    run_start_ = std::chrono::steady_clock::now();
    cancel_ = false;
    used_ = 0;
    lock.unlock();
    std::optional<SpectrumShown> shown = runner_->Run(
        program, tape_name, {.tstates = budget_tstates_, .cancel = &cancel_, .used = &used_});
    lock.lock();
    running_ = false;
    if (number == asked_number_ && shown) result_ = std::move(shown);
    changed_.notify_all();
  }
}

std::optional<SpectrumShown> SpectrumWorker::Wait(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  changed_.wait_for(lock, timeout, [&] { return result_.has_value(); });
  std::optional<SpectrumShown> given = std::move(result_);
  result_.reset();
  return given;
}

std::optional<SpectrumShown> SpectrumWorker::WaitAll() {
  std::unique_lock lock(mutex_);
  changed_.wait(
      lock, [&] { return result_.has_value() || (!running_ && taken_number_ == asked_number_); });
  std::optional<SpectrumShown> given = std::move(result_);
  result_.reset();
  return given;
}

bool SpectrumWorker::Busy() const {
  std::lock_guard lock(mutex_);
  return running_ || taken_number_ != asked_number_;
}

std::chrono::milliseconds SpectrumWorker::RunningFor() const {
  std::lock_guard lock(mutex_);
  if (!running_) return std::chrono::milliseconds(0);
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                               run_start_);
}

double SpectrumWorker::BudgetUsed() const {
  std::lock_guard lock(mutex_);
  if (!running_) return 0;
  return std::min(1.0, static_cast<double>(used_.load()) / static_cast<double>(budget_tstates_));
}

}  // namespace core
