// The headless platform's random numbers: settable, and the same in every run.
#include <utility>

#include "ui/headless/headless_platform.h"

namespace ui::headless {

double HeadlessServices::Random() {
  if (!queued_random_.empty()) {
    const double value = queued_random_.front();
    queued_random_.pop_front();
    return value;
  }
  // minstd_rand gives 1 .. 2^31 - 2, so this lies in [0, 1).
  return static_cast<double>(random_() - 1) / static_cast<double>(std::minstd_rand::max());
}

void HeadlessServices::QueueRandom(std::vector<double> values) {
  for (double value : values) queued_random_.push_back(value);
}

void HeadlessServices::SetRandomSeed(std::uint32_t seed) {
  random_.seed(seed);
}

}  // namespace ui::headless
