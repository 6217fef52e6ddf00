// The airbrush: its dots on the screen against the square and the ink of the
// Spectrum subroutine, the centre kept inside near the edges, and what it
// writes.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "colours/palette.h"
#include "core/test_editor.h"

namespace core {
namespace {

using Pixels = std::set<std::pair<int, int>>;

Pixels InkPixels(const ui::Screen& screen) {
  Pixels ink;
  for (int y = 0; y < ui::Screen::kHeight; ++y) {
    for (int x = 0; x < ui::Screen::kWidth; ++x) {
      if (screen.Pixel(x, y) != screen.Background()) ink.insert({x, y});
    }
  }
  return ink;
}

struct Airbrush : TestEditor {
  Airbrush() { window.Click("Option14"); }
  // Four dots, one in each corner of the cloud's square.
  void QueueCorners() {
    window.Scroll("HScroll2", 4);
    const double last = 0.99999;
    platform.QueueRandom({0, 0, last, last, 0, last, last, 0});
  }
};

TEST(Airbrush, TheWorkedExample) {
  Airbrush t;
  t.editor.PresetCodeGeneration(true);
  t.editor.DocumentInPlace().generator.LineNumber = 20;
  t.editor.DocumentInPlace().generator.LineIncrement = 10;
  t.window.MouseDown(100, 50);
  t.window.MouseDown(30, 170);
  EXPECT_EQ(t.Box("Text4").Text(),
            "\r\n9000 FOR n=1 TO ds: PLOT x-(INT(ra/2))+INT(RND*ra), y-(INT(ra/2))+INT(RND*ra): "
            "NEXT n: RETURN");
  EXPECT_EQ(t.Box("Text3").Text(),
            "\r\n20 LET ra=10: LET ds=10: LET x=100: LET y=125: GOSUB 9000"
            "\r\n30 LET ra=10: LET ds=10: LET x=30: LET y=5: GOSUB 9000");
  EXPECT_EQ(t.editor.DocumentInPlace().generator.LineNumber, 40);
  EXPECT_EQ(t.editor.DocumentInPlace().generator.SubLineNumber, 9010);
  EXPECT_EQ(t.editor.DocumentInPlace().generator.SprayRoutineLine, 9000);
  EXPECT_EQ(t.Box("Text3").Caret(), 0u) << "the listing's end is not revealed";
}

TEST(Airbrush, DotsFillTheSubroutinesSquareInTheInk) {
  const struct {
    int aperture;
    int left, top, right, bottom;  // the square on the screen, y downwards
  } cases[] = {
      // Spectrum y 125: 125 - INT(a/2) .. 125 - INT(a/2) + a - 1.
      {10, 95, 46, 104, 55},
      {2, 99, 50, 100, 51},
      {25, 88, 38, 112, 62},
  };
  for (const auto& c : cases) {
    Airbrush t;
    t.window.Scroll("HScroll1", c.aperture);
    t.QueueCorners();
    t.window.MouseDown(100, 50);
    EXPECT_EQ(InkPixels(t.Screen()),
              (Pixels{{c.left, c.bottom}, {c.right, c.top}, {c.left, c.top}, {c.right, c.bottom}}))
        << c.aperture;
  }
  const struct { int palette, bright; } inks[] = {{0, 0}, {0, 1}, {2, 0}, {2, 1}};
  for (const auto& ink : inks) {
    Airbrush t;
    t.editor.DocumentInPlace().attributes.InkPalette = static_cast<std::int16_t>(ink.palette);
    t.editor.DocumentInPlace().attributes.Bright = static_cast<std::int16_t>(ink.bright);
    t.window.MouseDown(100, 50);
    EXPECT_EQ(t.Screen().Pixel(InkPixels(t.Screen()).begin()->first,
                               InkPixels(t.Screen()).begin()->second),
              colours::ScreenColour(ink.palette, ink.bright))
        << ink.palette << "," << ink.bright;
  }
}

TEST(Airbrush, NearAnEdgeTheCentreMovesInSoNoDotFallsOff) {
  const struct {
    int aperture;
    double x, y;
    const char* centre;  // as the call line writes it
  } cases[] = {
      {10, 0, 0, "x=5: LET y=171"},       {10, 255, 175, "x=251: LET y=5"},
      {10, 3, 172, "x=5: LET y=5"},       {10, 251, 4, "x=251: LET y=171"},
      {2, 0, 175, "x=1: LET y=1"},        {2, 255, 0, "x=255: LET y=175"},
      {26, 300, -40, "x=243: LET y=163"}, {26, 128, 88, "x=128: LET y=87"},
  };
  for (const auto& c : cases) {
    Airbrush t;
    t.editor.PresetCodeGeneration(true);
    t.window.Scroll("HScroll1", c.aperture);
    t.QueueCorners();
    t.window.MouseDown(c.x, c.y);
    EXPECT_EQ(InkPixels(t.Screen()).size(), 4u) << c.x << "," << c.y;
    EXPECT_NE(t.Box("Text3").Text().find(c.centre), std::string::npos) << t.Box("Text3").Text();
  }
}

TEST(Airbrush, WithCodeGenerationOffItOnlyPaints) {
  Airbrush t;
  t.window.MouseDown(100, 50);
  EXPECT_EQ(InkPixels(t.Screen()).empty(), false);
  EXPECT_EQ(t.Box("Text3").Text(), "");
  EXPECT_EQ(t.Box("Text4").Text(), "");
  EXPECT_FALSE(t.editor.DocumentInPlace().generator.SprayRoutineWritten);
  EXPECT_EQ(t.editor.DocumentInPlace().generator.LineNumber, 10);
  // The first click that generates writes the subroutine first.
  t.editor.PresetCodeGeneration(true);
  t.window.MouseDown(60, 60);
  EXPECT_EQ(t.Box("Text4").Text().substr(0, 11), "\r\n9000 FOR ");
  EXPECT_EQ(t.Box("Text3").Text().substr(0, 15), "\r\n10 LET ra=10:");
  EXPECT_EQ(t.editor.DocumentInPlace().generator.LineNumber, 12);
}

TEST(Airbrush, TheBarsShowTheirValuesAndTheNextSprayTakesThem) {
  Airbrush t;
  t.editor.PresetCodeGeneration(true);
  const struct {
    const char* bar;
    int value;
    const char* label;
    const char* shown;
  } cases[] = {
      {"HScroll1", 16, "Label35", "16"}, {"HScroll1", 40, "Label35", "26"},
      {"HScroll1", 0, "Label35", "2"},   {"HScroll2", 48, "Label37", "48"},
      {"HScroll2", 49, "Label37", "48"}, {"HScroll2", 3, "Label37", "3"},
  };
  for (const auto& c : cases) {
    t.window.Scroll(c.bar, c.value);
    EXPECT_EQ(t.Caption(c.label), c.shown) << c.bar << " " << c.value;
  }
  t.window.MouseDown(100, 50);
  EXPECT_EQ(t.Box("Text3").Text(), "\r\n10 LET ra=2: LET ds=3: LET x=100: LET y=125: GOSUB 9000");
  EXPECT_LE(InkPixels(t.Screen()).size(), 3u);
}

// The size is the session's, as the bars set it: what the labels beside
// them show is never read back.
TEST(Airbrush, TheSizeIsTheBarsNotTheirLabels) {
  Airbrush t;
  t.editor.PresetCodeGeneration(true);
  t.window.Scroll("HScroll1", 16);
  t.window.Get<ui::Label>("Label35").SetCaption("4");
  t.window.Get<ui::Label>("Label37").SetCaption("");
  t.window.MouseDown(100, 50);
  EXPECT_EQ(t.Box("Text3").Text(), "\r\n10 LET ra=16: LET ds=10: LET x=100: LET y=125: GOSUB 9000");
}

}  // namespace
}  // namespace core
