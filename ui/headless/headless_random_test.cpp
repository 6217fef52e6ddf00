/*
 * Checks that random numbers lie in [0, 1), that queued values come first, and that the sequence
 * repeats between platforms and after reseeding.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ui/headless/headless_platform.h"

namespace ui::headless {
namespace {

std::vector<double> Draw(HeadlessPlatform& platform, int n) {
  std::vector<double> values;
  for (int i = 0; i < n; ++i) values.push_back(platform.Random());
  return values;
}

TEST(HeadlessRandom, QueuedValuesFirstThenTheSameSequenceInEveryRun) {
  HeadlessPlatform a, b;
  const std::vector<double> sequence = Draw(a, 1000);
  for (double v : sequence) {
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 1);
  }
  EXPECT_NE(sequence[0], sequence[1]);

  b.QueueRandom({0.5, 0.999});
  EXPECT_EQ(Draw(b, 2), (std::vector<double>{0.5, 0.999}));
  // Taking queued values must not advance the generator, so b still gives the full sequence from
  // its start.
  EXPECT_EQ(Draw(b, 1000), sequence);

  // Seed 1 is the state a new platform starts in.
  b.SetRandomSeed(1);
  EXPECT_EQ(Draw(b, 3), std::vector<double>(sequence.begin(), sequence.begin() + 3));
  b.SetRandomSeed(7);
  EXPECT_NE(Draw(b, 3), std::vector<double>(sequence.begin(), sequence.begin() + 3));
}

}  // namespace
}  // namespace ui::headless
