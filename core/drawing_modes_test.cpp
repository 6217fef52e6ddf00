// The drawing modes beyond the golden scripts: what each does with code
// generation off, where the focus and caret go, and where a chain stroke
// starts.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "core/test_editor.h"

namespace core {
namespace {

constexpr ui::Rgb kBlack{0, 0, 0};

int InkPixels(const ui::Screen& screen) {
  int count = 0;
  for (ui::Rgb pixel : screen.Pixels()) count += pixel != screen.Background();
  return count;
}

TEST(DrawingModes, WithCodeGenerationOffTheyPaintButWriteAndCountNothing) {
  const struct {
    const char* mode;
    int pixels;  // what the stroke from (10, 10) to (20, 15) paints
  } cases[] = {{"Option1", 1}, {"Option10", 11}, {"Option2", 11}, {"Option4", 30}, {"Option3", 0}};
  for (const auto& c : cases) {
    TestEditor t;
    t.window.Click(c.mode);
    const double line_number = t.editor.LineNumber;
    t.window.MouseDown(10, 10);
    t.window.MouseUp(20, 15);
    EXPECT_EQ(t.Box("Text3").Text(), "") << c.mode;
    EXPECT_EQ(t.editor.LineNumber, line_number) << c.mode;
    EXPECT_EQ(t.editor.LineModeSegments, 0) << c.mode;
    EXPECT_EQ(t.editor.ChainState, 0) << c.mode;
    if (c.pixels > 0)
      EXPECT_EQ(InkPixels(t.Screen()), c.pixels) << c.mode;
    else
      EXPECT_GT(InkPixels(t.Screen()), 40) << c.mode << ": a circle of radius 10";
  }
}

TEST(DrawingModes, LineRevealsTheListingWhilePlotOnlyMovesTheCaret) {
  for (const char* mode : {"Option1", "Option10"}) {
    TestEditor t;
    t.window.Click("Check3");
    t.window.Click(mode);
    t.Box("Text1").SetFocus();
    t.window.MouseDown(10, 10);
    t.Box("Text1").SetFocus();  // the press took the focus; give it back
    t.window.MouseUp(20, 15);
    EXPECT_EQ(t.Box("Text3").Caret(), t.Box("Text3").Length()) << mode;
    EXPECT_EQ(t.Box("Text3").HasFocus(), std::string(mode) == "Option10") << mode;
  }
}

TEST(DrawChain, EachWrittenStrokeStartsWhereTheLastOneEnded) {
  TestEditor t;
  t.window.Click("Check3");
  t.window.Click("Option2");
  t.window.MouseDown(10, 10);
  t.window.MouseUp(30, 10);
  t.window.MouseDown(100, 100);  // away from the chain's end
  t.window.MouseUp(30, 20);
  EXPECT_EQ(t.Screen().Pixel(30, 15), kBlack) << "drawn from (30, 10)";
  EXPECT_NE(t.Screen().Pixel(100, 100), kBlack);
  EXPECT_NE(t.Box("Text3").Text().find(": DRAW 0,-10"), std::string::npos);
  // After the red x the next stroke opens a new chain at its own press.
  t.window.Click("Command43");
  t.window.MouseDown(100, 100);
  t.window.MouseUp(110, 100);
  EXPECT_EQ(t.Screen().Pixel(100, 100), kBlack);
  EXPECT_NE(t.Box("Text3").Text().find(" PLOT 100,75: DRAW 10,0"), std::string::npos);
}

TEST(DrawChain, AStrokeOffTheScreenIsPaintedFromItsPressAndLeavesTheChain) {
  TestEditor t;
  t.window.Click("Check3");
  t.window.Click("Option2");
  t.window.MouseDown(10, 10);
  t.window.MouseUp(30, 10);
  const std::string listing = t.Box("Text3").Text();
  t.window.MouseDown(250, 50);
  t.window.MouseUp(256, 50);
  EXPECT_EQ(t.Screen().Pixel(255, 50), kBlack);
  EXPECT_EQ(t.Screen().Pixel(250, 50), kBlack);
  EXPECT_EQ(t.Box("Text3").Text(), listing);
  EXPECT_EQ(t.editor.ChainState, 1);
}

// After an open LINE line on 14, a BOX would take 16; after clear code, or
// with LineNumber set to 14 in the settings box, it takes 14 as it stands.
TEST(LineNumbering, AStrokeAfterTheUserEmptiedTheListingStartsANumberedLine) {
  for (const char* mode : {"Option10", "Option2"}) {
    TestEditor t;
    t.window.Click("Check3");
    t.window.Click(mode);
    t.window.MouseDown(10, 10);
    t.window.MouseUp(20, 10);
    t.window.Type("Text3", "");
    t.window.MouseDown(30, 30);
    t.window.MouseUp(40, 40);
    const std::string listing = t.Box("Text3").Text();
    // The stroke's own numbered line, not a continuation of the one erased.
    EXPECT_TRUE(listing.size() > 2 && listing.substr(0, 2) == "\r\n" && listing[2] >= '1' &&
                listing[2] <= '9')
        << mode << ": " << listing;
    EXPECT_NE(listing.find(" PLOT 30,145: DRAW 10,-10"), std::string::npos)
        << mode << ": " << listing;
  }
}

TEST(LineNumbering, ClearCodeAndTheSettingsBoxLetTheNextLineUseLineNumberAsItIs) {
  const struct {
    const char* what;
    void (*between)(TestEditor&);
    const char* box_line;
  } cases[] = {
      {"nothing", [](TestEditor&) {}, "\r\n16 PLOT 30,145"},
      {"clear code", [](TestEditor& t) { t.window.Click("Command15"); }, "\r\n14 PLOT 30,145"},
      {"Text1 set to 14", [](TestEditor& t) { t.window.Type("Text1", "14"); },
       "\r\n14 PLOT 30,145"},
  };
  for (const auto& c : cases) {
    TestEditor t;
    t.window.Click("Check3");
    t.window.Click("Option10");
    t.window.MouseDown(10, 10);
    t.window.MouseUp(20, 10);
    ASSERT_EQ(t.editor.LineNumber, 14);
    c.between(t);
    t.window.Click("Option4");
    t.window.MouseDown(30, 30);
    t.window.MouseUp(40, 40);
    const std::string listing = t.Box("Text3").Text();
    EXPECT_NE(listing.find(c.box_line), std::string::npos) << c.what << ": " << listing;
  }
}

}  // namespace
}  // namespace core
