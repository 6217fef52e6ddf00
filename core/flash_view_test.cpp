// FLASH on the editor's own view: the screen's TimerFlash swaps the
// flashing cells' ink and paper, and stands while nothing flashes.
#include <gtest/gtest.h>

#include "colours/colour_buttons.h"
#include "core/test_editor.h"

namespace core {
namespace {

constexpr ui::Rgb kWhite{255, 255, 255};  // the bright white paper
constexpr ui::Rgb kBlack{0, 0, 0};        // the ink

ui::Timer& FlashTimer(TestEditor& t) {
  return t.window.Get<ui::Timer>("TimerFlash");
}

TEST(FlashView, FlashingCellsSwapInkAndPaperOnEveryTick) {
  TestEditor t;
  t.window.MouseDown(40, 40);  // PLOT
  t.window.MouseUp(40, 40);
  EXPECT_FALSE(FlashTimer(t).Enabled()) << "nothing flashes: the timer stands";
  // FLASH 1 and a new PAPER: every cell flashes, as after the Spectrum's CLS.
  t.window.Click(colours::kFlashBox);
  t.window.Click(colours::kPaperRow.buttons[7]);
  t.window.MouseDown(10, 10);
  t.window.MouseUp(10, 10);
  ASSERT_TRUE(FlashTimer(t).Enabled());
  EXPECT_EQ(FlashTimer(t).Interval(), 320) << "16 frames of the Spectrum's 50 a second";
  const ui::Screen& screen = t.Screen();
  EXPECT_EQ(screen.Pixel(10, 10), kBlack);
  EXPECT_EQ(screen.Pixel(12, 12), kWhite);
  t.window.FireTimer("TimerFlash", 1);
  EXPECT_EQ(screen.Pixel(10, 10), kWhite) << "the ink shows the paper";
  EXPECT_EQ(screen.Pixel(12, 12), kBlack) << "the paper shows the ink";
  EXPECT_EQ(screen.Pixel(200, 150), kBlack) << "an undrawn cell too";
  t.window.FireTimer("TimerFlash", 1);
  EXPECT_EQ(screen.Pixel(10, 10), kBlack);
  EXPECT_EQ(screen.Pixel(12, 12), kWhite);

  // In the second phase, a PAPER in FLASH 0 ends it: the timer stands and
  // the screen shows the paper as it is; undo brings the flashing back.
  t.window.FireTimer("TimerFlash", 1);
  t.window.Click(colours::kFlashBox);
  t.window.Click(colours::kPaperRow.buttons[7]);
  EXPECT_FALSE(FlashTimer(t).Enabled());
  EXPECT_EQ(screen.Pixel(12, 12), kWhite);
  t.window.Click("CommandUndo");
  EXPECT_TRUE(FlashTimer(t).Enabled());
  EXPECT_EQ(screen.Pixel(12, 12), kWhite) << "in the first phase";
}

}  // namespace
}  // namespace core
