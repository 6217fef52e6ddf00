// The display file in the editor's colours.
#include "spectrum/display.h"

#include <gtest/gtest.h>

#include <array>

namespace spectrum {
namespace {

TEST(Display, RowsAreInTheSpectrumsOrder) {
  EXPECT_EQ(BitmapOffset(0, 0), 0);
  EXPECT_EQ(BitmapOffset(8, 0), 1);
  EXPECT_EQ(BitmapOffset(0, 1), 256);
  EXPECT_EQ(BitmapOffset(0, 8), 32);
  EXPECT_EQ(BitmapOffset(0, 64), 2048);
  EXPECT_EQ(BitmapOffset(248, 191), 6143);
}

TEST(Display, EachCellShowsItsInkAndPaper) {
  std::array<std::uint8_t, kDisplayBytes> display{};
  display[BitmapOffset(0, 1)] = 0x80;        // pixel (0, 1)
  display[BitmapOffset(8, 0)] = 0x01;        // pixel (15, 0)
  display[6144] = 0x80 | 0x40 | 6 << 3 | 2;  // FLASH, BRIGHT, PAPER 6, INK 2
  display[6145] = 0x40 | 0 << 3 | 1;         // BRIGHT, PAPER 0, INK 1
  display[6144 + 32] = 7 << 3 | 4;           // PAPER 7, INK 4 (second character row)
  const ui::Image image = DisplayImage(display);
  ASSERT_EQ(image.width, 256);
  ASSERT_EQ(image.height, 192);
  constexpr ui::Rgb kBrightRed{255, 0, 0}, kBrightYellow{255, 255, 0}, kBrightBlue{0, 0, 255},
      kBlack{0, 0, 0}, kWhite{192, 192, 192};
  EXPECT_EQ(image.At(0, 1), kBrightRed);  // FLASH in its first phase: INK on PAPER
  EXPECT_EQ(image.At(0, 0), kBrightYellow);
  EXPECT_EQ(image.At(7, 7), kBrightYellow);
  EXPECT_EQ(image.At(15, 0), kBrightBlue);
  EXPECT_EQ(image.At(14, 0), kBlack);  // bright black stays black
  EXPECT_EQ(image.At(0, 8), kWhite);
  EXPECT_EQ(image.At(255, 191), kBlack);  // attribute 0: black on black

  // The second phase swaps the flashing cell's INK and PAPER, no other's.
  const ui::Image second = DisplayImage(display, true);
  EXPECT_EQ(second.At(0, 1), kBrightYellow);
  EXPECT_EQ(second.At(0, 0), kBrightRed);
  EXPECT_EQ(second.At(15, 0), kBrightBlue);
  EXPECT_EQ(second.At(14, 0), kBlack);
}

}  // namespace
}  // namespace spectrum
