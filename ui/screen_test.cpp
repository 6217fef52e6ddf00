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

// The layer above the frame: its own listener, kept through new frames,
// what the window shows where it has pixels.
TEST(ScreenPreview, LiesAboveTheFrameWithoutChangingIt) {
  Screen screen;
  int frames = 0, previews = 0;
  screen.SetChangeListener([&] { ++frames; });
  screen.SetPreviewListener([&] { ++previews; });
  const Rgb red{255, 0, 0}, blue{0, 0, 255};
  screen.ShowPreview({{12, 7}, {3, 9}, {12, 7}, {-1, 4}, {256, 0}, {5, 176}, {255, 175}}, red);
  EXPECT_EQ(screen.PreviewPixels(), (std::vector<Screen::Point>{{12, 7}, {3, 9}, {255, 175}}))
      << "row by row, on the screen, each once";
  EXPECT_EQ(screen.PreviewBounds(), (Screen::Area{3, 7, 255, 175}));
  EXPECT_EQ(screen.Shown(3, 9), red);
  EXPECT_EQ(screen.Shown(4, 9), screen.Background());
  EXPECT_EQ(screen.Pixel(3, 9), screen.Background());
  EXPECT_EQ(previews, 1);
  screen.ShowPreview({{3, 9}, {255, 175}, {12, 7}}, red);
  EXPECT_EQ(previews, 1) << "the same preview again changes nothing";
  screen.ShowFrame(std::vector<Rgb>(screen.Pixels().size(), blue), blue);
  EXPECT_EQ(screen.Shown(3, 9), red);
  EXPECT_EQ(screen.Shown(4, 9), blue);
  EXPECT_EQ(frames, 1);
  screen.ShowPreview({{300, 9}}, red);  // nothing on the screen: no preview
  EXPECT_FALSE(screen.HasPreview());
  EXPECT_TRUE(screen.PreviewBounds().Empty());
  EXPECT_EQ(screen.Shown(3, 9), blue);
  screen.ClearPreview();
  EXPECT_EQ(previews, 2);
  EXPECT_EQ(frames, 1);
}

}  // namespace
}  // namespace ui
