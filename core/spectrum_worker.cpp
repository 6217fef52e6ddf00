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
                                      bool adds_to_last, bool keep) {
  std::uint64_t number = 0;
  {
    std::lock_guard lock(mutex_);
    // A kept request for a view's run that ended without a result runs anew.
    const bool had_result = !view_ended_ || view_last_.has_value();
    const bool same = program == view_asked_ && tape_name == view_asked_name_;
    adds_to_last = adds_to_last && tape_name == view_asked_name_;
    if (view_number_ > 0 && same && (!keep || had_result)) {
      if (keep) {
        if (!view_ended_) {
          keep_.insert(view_number_);
        } else {
          kept_.insert_or_assign(view_number_, *view_last_);
        }
      }
      return view_number_;
    }
    number = ++last_number_;
    if (keep) {
      keep_.insert(number);
    } else {
      view_asked_ = program;
      view_asked_name_ = tape_name;
      view_number_ = number;
      view_ended_ = false;
      result_.reset();
      view_last_.reset();
      // The view's older programs are stale, unless kept.
      std::erase_if(queue_, [&](const Asked& a) { return !keep_.contains(a.number); });
      // So is the run under way, unless kept or this program goes on from it.
      if (running_ && !adds_to_last && !keep_.contains(running_number_)) cancel_ = true;
    }
    queue_.push_back({number, program, tape_name});
  }
  changed_.notify_all();
  return number;
}

std::optional<SpectrumShown> SpectrumWorker::TakeKept(
    std::uint64_t number, std::optional<std::chrono::milliseconds> timeout) {
  std::unique_lock lock(mutex_);
  const auto ready = [&] { return kept_.contains(number) || !keep_.contains(number); };
  if (timeout) {
    changed_.wait_for(lock, *timeout, ready);
  } else {
    changed_.wait(lock, ready);
  }
  const auto found = kept_.find(number);
  if (found == kept_.end()) return std::nullopt;
  std::optional<SpectrumShown> given = std::move(found->second);
  kept_.erase(found);
  return given;
}

void SpectrumWorker::Forget(std::uint64_t number) {
  std::lock_guard lock(mutex_);
  keep_.erase(number);
  kept_.erase(number);
  if (number == view_number_) return;
  std::erase_if(queue_, [&](const Asked& a) { return a.number == number; });
  if (running_ && running_number_ == number) cancel_ = true;
}

// Takes the oldest request left, runs it, and keeps its result for the view
// (when it is the view's newest) and for whoever kept it.
void SpectrumWorker::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [&] { return quit_ || !queue_.empty(); });
    if (quit_) return;
    const Asked asked = std::move(queue_.front());
    queue_.pop_front();
    running_number_ = asked.number;
    running_ = true;
    run_start_ = std::chrono::steady_clock::now();
    cancel_ = false;
    used_ = 0;
    lock.unlock();
    std::optional<SpectrumShown> shown =
        runner_->Run(asked.program, asked.tape_name,
                     {.tstates = budget_tstates_, .cancel = &cancel_, .used = &used_});
    lock.lock();
    running_ = false;
    if (keep_.erase(asked.number) > 0 && shown) kept_.insert_or_assign(asked.number, *shown);
    if (asked.number == view_number_) {
      view_ended_ = true;
      view_last_ = shown;
      if (shown) result_ = std::move(shown);
    }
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
  changed_.wait(lock, [&] { return result_.has_value() || view_ended_; });
  std::optional<SpectrumShown> given = std::move(result_);
  result_.reset();
  return given;
}

bool SpectrumWorker::Busy() const {
  std::lock_guard lock(mutex_);
  return running_ || !queue_.empty();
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
