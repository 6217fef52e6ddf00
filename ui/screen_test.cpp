// The screen as a frame: what it is shown, and the listener that hears of it.
#include "ui/screen.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(ScreenFrame, ShowsAWholeFrameOnItsPaperAndTellsItsListenerOnce) {
  Screen screen;
  int heard = 0;
  screen.SetChangeListener([&] { ++heard; });
  std::vector<Rgb> frame(static_cast<std::size_t>(Screen::kWidth) * Screen::kHeight,
                         Rgb{192, 192, 192});
  frame[5 * Screen::kWidth + 10] = Rgb{255, 0, 0};
  screen.ShowFrame(frame, Rgb{192, 192, 192});
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(screen.Pixel(10, 5), (Rgb{255, 0, 0}));
  EXPECT_EQ(screen.Pixel(11, 5), (Rgb{192, 192, 192}));
  EXPECT_EQ(screen.Background(), (Rgb{192, 192, 192}));
  EXPECT_EQ(screen.Pixel(-1, 0), Rgb{});
  EXPECT_EQ(screen.Pixel(0, Screen::kHeight), Rgb{});
  screen.ShowFrame(std::vector<Rgb>(10), Rgb{});  // no frame of this screen
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(screen.Pixel(10, 5), (Rgb{255, 0, 0}));
}

}  // namespace
}  // namespace ui
