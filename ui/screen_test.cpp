#include "ui/screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

namespace ui {
namespace {

constexpr Rgb kPaper{192, 192, 192};
constexpr Rgb kInk{0, 0, 255};
constexpr Rgb kFill{255, 0, 0};
constexpr Rgb kPicture{0, 128, 0};

using Points = std::set<std::pair<int, int>>;

// Every pixel that does not show the paper colour.
Points Painted(const Screen& screen) {
  Points points;
  for (int y = 0; y < Screen::kHeight; ++y) {
    for (int x = 0; x < Screen::kWidth; ++x) {
      if (screen.Pixel(x, y) != kPaper) points.insert({x, y});
    }
  }
  return points;
}

Points PaintedIn(const Screen& screen, Rgb colour) {
  Points points;
  for (int y = 0; y < Screen::kHeight; ++y) {
    for (int x = 0; x < Screen::kWidth; ++x) {
      if (screen.Pixel(x, y) == colour) points.insert({x, y});
    }
  }
  return points;
}

class ScreenTest : public ::testing::Test {
 protected:
  ScreenTest() {
    screen.SetBackground(kPaper);
    screen.SetDrawingColour(kInk);
    screen.SetFillColour(kFill);
  }
  Screen screen;
};

TEST_F(ScreenTest, SetsAndReadsPixelsAtTheCorners) {
  for (auto [x, y] : {std::pair{0, 0}, {255, 0}, {0, 175}, {255, 175}, {100, 50}}) {
    screen.SetPixel(x, y, kInk);
    EXPECT_EQ(screen.Pixel(x, y), kInk) << x << "," << y;
  }
  EXPECT_EQ(Painted(screen).size(), 5u);
  EXPECT_EQ(screen.Pixels().size(), 256u * 176u);
  EXPECT_EQ(screen.Pixels()[175 * 256 + 255], kInk);  // row by row from the top-left
}

TEST_F(ScreenTest, IgnoresPositionsOffTheScreen) {
  for (auto [x, y] : {std::pair{-1, 0}, {256, 0}, {0, -1}, {0, 176}, {1000, -1000}}) {
    screen.SetPixel(x, y, kInk);
    EXPECT_EQ(screen.Pixel(x, y), (Rgb{0, 0, 0})) << x << "," << y;
  }
  EXPECT_TRUE(Painted(screen).empty());
}

TEST_F(ScreenTest, EraseKeepsBackgroundAndTemplateAndDropsStrokes) {
  screen.SetTemplate(SolidImage(10, 5, kPicture));
  screen.SetPixel(3, 3, kInk);    // on the template
  screen.SetPixel(50, 50, kInk);  // on the paper
  screen.Erase();
  EXPECT_EQ(screen.Pixel(3, 3), kPicture);
  EXPECT_EQ(screen.Pixel(50, 50), kPaper);

  // A new background erases too, and the template stays on top of it.
  screen.SetPixel(50, 50, kInk);
  screen.SetBackground(kFill);
  EXPECT_EQ(screen.Pixel(50, 50), kFill);
  EXPECT_EQ(screen.Pixel(9, 4), kPicture);
  EXPECT_EQ(screen.Pixel(10, 4), kFill);

  screen.ClearTemplate();
  EXPECT_EQ(screen.Pixel(3, 3), kFill);
}

// Transparent parts of a template show the background of the moment.
TEST_F(ScreenTest, TheBackgroundShowsThroughATransparentTemplate) {
  Image picture = SolidImage(3, 1, kPicture);
  picture.alpha = {255, 0, 51};  // opaque, transparent, a fifth covering
  screen.SetTemplate(picture);
  EXPECT_EQ(screen.Pixel(0, 0), kPicture);
  EXPECT_EQ(screen.Pixel(1, 0), kPaper);
  EXPECT_EQ(screen.Pixel(2, 0), (Rgb{154, 179, 154}));  // 192 * 4/5 + 128 / 5 = 179
  EXPECT_EQ(*screen.Template(), picture);
  screen.SetBackground(kFill);
  EXPECT_EQ(screen.Pixel(1, 0), kFill);
  EXPECT_EQ(screen.Pixel(2, 0), (Rgb{204, 26, 0}));
}

TEST_F(ScreenTest, TemplateSitsAtTheTopLeftWithoutScaling) {
  // A bigger picture is cut at the right and bottom edges.
  Image big = SolidImage(300, 200, kPicture);
  big.pixels[static_cast<std::size_t>(175) * 300 + 255] = kFill;  // lands on the last pixel
  screen.SetTemplate(big);
  EXPECT_EQ(PaintedIn(screen, kPicture).size(), 256u * 176u - 1);
  EXPECT_EQ(screen.Pixel(255, 175), kFill);

  // A smaller one leaves the rest in the paper colour.
  screen.SetTemplate(SolidImage(100, 40, kPicture));
  EXPECT_EQ(screen.Pixel(99, 39), kPicture);
  EXPECT_EQ(screen.Pixel(100, 39), kPaper);
  EXPECT_EQ(screen.Pixel(99, 40), kPaper);
  EXPECT_EQ(PaintedIn(screen, kPicture).size(), 100u * 40u);
}

TEST_F(ScreenTest, LinesIncludeBothEndPoints) {
  struct Case {
    int x1, y1, x2, y2;
    std::size_t pixels;
  };
  for (const Case& c : {Case{10, 10, 20, 10, 11}, Case{10, 10, 10, 30, 21}, Case{5, 5, 15, 15, 11},
                        Case{20, 40, 0, 30, 21}, Case{7, 7, 7, 7, 1}}) {
    Screen s;
    s.SetBackground(kPaper);
    s.SetDrawingColour(kInk);
    s.DrawLine(c.x1, c.y1, c.x2, c.y2);
    const Points painted = Painted(s);
    EXPECT_EQ(painted.size(), c.pixels) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    EXPECT_TRUE(painted.count({c.x1, c.y1}));
    EXPECT_TRUE(painted.count({c.x2, c.y2}));
  }
}

TEST_F(ScreenTest, LineInAGivenColourLeavesTheDrawingColour) {
  screen.DrawLine(0, 0, 3, 0, kFill);
  EXPECT_EQ(PaintedIn(screen, kFill).size(), 4u);
  EXPECT_EQ(screen.DrawingColour(), kInk);
}

TEST_F(ScreenTest, LineLeavingTheScreenIsDrawnWhereItIsVisible) {
  screen.DrawLine(250, 10, 260, 10);
  EXPECT_EQ(Painted(screen),
            (Points{{250, 10}, {251, 10}, {252, 10}, {253, 10}, {254, 10}, {255, 10}}));
}

TEST_F(ScreenTest, BoxIsAnOutlineOrSolid) {
  screen.SetFillStyle(FillStyle::Transparent);
  screen.DrawBox(20, 15, 10, 10);  // corners in any order
  const Points outline = PaintedIn(screen, kInk);
  EXPECT_EQ(outline.size(), 2u * 11 + 2u * 4);
  EXPECT_TRUE(outline.count({10, 10}) && outline.count({20, 15}) && outline.count({10, 15}));
  EXPECT_EQ(screen.Pixel(15, 12), kPaper);

  screen.Erase();
  screen.SetFillStyle(FillStyle::Solid);
  screen.DrawBox(10, 10, 20, 15);
  EXPECT_EQ(PaintedIn(screen, kInk), outline);
  EXPECT_EQ(PaintedIn(screen, kFill).size(), 9u * 4u);
  EXPECT_EQ(screen.Pixel(15, 12), kFill);
}

TEST_F(ScreenTest, LinesAreSteppedAsTheSpectrumDrawsThem) {
  // PLOT 0,175: DRAW 2,-1 steps diagonally first; drawn the other way round
  // the diagonal step comes first again, so the middle pixel differs.
  screen.DrawLine(0, 0, 2, 1);
  EXPECT_EQ(Painted(screen), (Points{{0, 0}, {1, 1}, {2, 1}}));
  screen.Erase();
  screen.DrawLine(2, 1, 0, 0);
  EXPECT_EQ(Painted(screen), (Points{{2, 1}, {1, 0}, {0, 0}}));
}

TEST_F(ScreenTest, CircleIsTheSpectrumsOutlineWhateverTheFillStyle) {
  // CIRCLE 100,95,1 (screen row 80): four chords around the centre.
  const Points radius_one{{101, 80}, {101, 79}, {100, 79}, {100, 80}, {100, 81}, {101, 81}};
  for (FillStyle style : {FillStyle::Solid, FillStyle::Transparent}) {
    screen.Erase();
    screen.SetFillStyle(style);
    screen.DrawCircle(100, 80, 1);
    EXPECT_EQ(PaintedIn(screen, kInk), radius_one);
    screen.Erase();
    screen.DrawCircle(100, 80, 10);
    EXPECT_TRUE(PaintedIn(screen, kFill).empty());
    EXPECT_EQ(screen.Pixel(100, 80), kPaper);
    EXPECT_EQ(screen.Pixel(110, 80), kInk);
  }
}

TEST_F(ScreenTest, CircleLeavingTheScreenIsDrawnWhereItIsVisible) {
  screen.DrawCircle(0, 0, 20);
  const Points painted = Painted(screen);
  EXPECT_TRUE(painted.count({20, 0}));
  EXPECT_TRUE(painted.count({0, 20}) || painted.count({1, 20}));
  for (auto [x, y] : painted) EXPECT_NEAR(std::hypot(x, y), 20, 1.5) << x << "," << y;
}

TEST_F(ScreenTest, CircleOfRadiusZeroIsOnePixel) {
  screen.DrawCircle(30, 30, 0);
  EXPECT_EQ(Painted(screen), (Points{{30, 30}}));
}

TEST_F(ScreenTest, CallsTheChangeListenerAfterEveryChange) {
  int changes = 0;
  screen.SetChangeListener([&] { ++changes; });
  screen.SetPixel(1, 1, kInk);
  screen.DrawLine(0, 0, 5, 5);
  screen.DrawBox(0, 0, 5, 5);
  screen.DrawCircle(50, 50, 5);
  screen.Erase();
  screen.SetBackground(kFill);
  screen.SetTemplate(SolidImage(2, 2, kPicture));
  screen.ClearTemplate();
  EXPECT_EQ(changes, 8);
  screen.SetPixel(-5, -5, kInk);  // nothing changed
  EXPECT_EQ(changes, 8);
}

}  // namespace
}  // namespace ui
