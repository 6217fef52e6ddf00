// A Spectrum for tests whose runs wait at a gate the test opens, so that a
// test shows the window went on while a run could not have ended. A window
// that waited for a run would wait for ever: after ten seconds a run goes on
// by itself, and the gate notes that it was forced.
#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "core/spectrum_view.h"

namespace core {

struct Gate {
  std::mutex mutex;
  std::condition_variable opened;
  bool open = false;
  bool forced = false;
  void Set(bool to) {
    {
      std::lock_guard lock(mutex);
      open = to;
    }
    opened.notify_all();
  }
  bool Forced() {
    std::lock_guard lock(mutex);
    return forced;
  }
};

class GatedRunner : public SpectrumRunner {
 public:
  GatedRunner(std::unique_ptr<SpectrumRunner> inner, std::shared_ptr<Gate> gate)
      : inner_(std::move(inner)), gate_(std::move(gate)) {}
  std::optional<SpectrumShown> Run(const std::string& program, const std::string& tape_name,
                                   const spectrum::Budget& budget) override {
    {
      std::unique_lock lock(gate_->mutex);
      const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (!gate_->open) {
        if (budget.cancel->load()) return std::nullopt;
        if (std::chrono::steady_clock::now() > until) {
          gate_->forced = true;
          break;
        }
        gate_->opened.wait_for(lock, std::chrono::milliseconds(1));
      }
    }
    return inner_->Run(program, tape_name, budget);
  }
  std::string RomName() const override { return inner_->RomName(); }

 private:
  std::unique_ptr<SpectrumRunner> inner_;
  std::shared_ptr<Gate> gate_;
};

}  // namespace core
