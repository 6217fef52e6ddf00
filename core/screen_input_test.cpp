#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include "core/screen_coordinates.h"
#include "core/test_editor.h"

namespace core {
namespace {

TEST(ScreenCoordinates, SpectrumYAndTheScreenEdges) {
  EXPECT_EQ(SpectrumY(0), 175);
  EXPECT_EQ(SpectrumY(175), 0);
  EXPECT_EQ(SpectrumY(180), -5);
  const struct {
    float x, y;
    bool on;
  } cases[] = {
      {0, 0, true},   {255, 175, true}, {256, 100, false}, {100, 176, false},
      {-1, 0, false}, {0, -1, false},   {255.5f, 0, true}, {-0.5f, 10, false},
  };
  for (const auto& c : cases) EXPECT_EQ(OnScreen(c.x, c.y), c.on) << c.x << "," << c.y;
}

TEST(PointerReadout, ShowsSpectrumCoordinatesInWholePixels) {
  TestEditor t;
  EXPECT_EQ(t.Caption("Label3"), "xxx");
  EXPECT_EQ(t.Caption("Label4"), "yyy");
  const struct {
    double x, y;
    const char* label3;
    const char* label4;
    float spectrum_y;
  } cases[] = {
      {0, 0, " 0", " 175", 175},
      {255, 175, " 255", " 0", 0},
      {100, 180, " 100", "-5", -5},
      {-3, 50, "-3", " 125", 125},
      {10.7, 3.2, " 10", " 172", 172},
      {-0.25, 175.9, "-1", " 0", 0},
      // Beyond the range of a single-precision value: its largest value.
      {1e39, -1e300, " 3.402823E+38", " 3.402823E+38", std::numeric_limits<float>::max()},
      {-1e39, 3e38, "-3.402823E+38", "-3E+38", -3e38f},
  };
  for (const auto& c : cases) {
    t.window.MouseMove(c.x, c.y);
    EXPECT_EQ(t.Caption("Label3"), c.label3) << c.x;
    EXPECT_EQ(t.Caption("Label4"), c.label4) << c.y;
    EXPECT_EQ(t.editor.SessionState().PointerSpectrumY, c.spectrum_y);
  }
}

TEST(Pointer, CrossHairFromTheFirstPressOn) {
  TestEditor t;
  auto& screen = t.window.Get<ui::ScreenControl>("Picture1");
  EXPECT_EQ(screen.PointerShape(), ui::Pointer::Custom);
  t.window.Click("Option10");
  t.window.MouseDown(5, 5);
  t.window.MouseUp(5, 5);
  EXPECT_EQ(screen.PointerShape(), ui::Pointer::Crosshair);
}

// Each reported position is joined to the last by the Spectrum's DRAW steps:
// the gaps between them are drawn, nothing beside the path.
TEST(PlotFreehand, JoinsEveryReportedPositionWhileHeld) {
  TestEditor t;
  const ui::Rgb paper = t.Screen().Pixel(0, 0), ink{0, 0, 0};
  t.window.MouseMove(30, 30);
  EXPECT_EQ(t.Screen().Pixel(30, 30), paper) << "no painting before a press";
  t.window.MouseDown(10, 10);
  EXPECT_TRUE(t.editor.Gesture().PlotButtonDown);
  EXPECT_EQ(t.editor.Gesture().StartX, 10);
  EXPECT_EQ(t.editor.Gesture().StartY, 10);
  EXPECT_EQ(t.Caption("Label3"), " 10");
  EXPECT_EQ(t.Caption("Label4"), " 165");
  t.window.MouseMove(15, 10);
  t.window.MouseMove(20.6, 12.2);
  t.window.MouseUp(20, 12);
  EXPECT_FALSE(t.editor.Gesture().PlotButtonDown);
  // DRAW 5,-2 from (15, 10): straight, diagonal, straight, diagonal, straight.
  for (int x = 10; x <= 15; ++x) EXPECT_EQ(t.Screen().Pixel(x, 10), ink) << x;
  for (auto [x, y] : {std::pair{16, 10}, {17, 11}, {18, 11}, {19, 12}, {20, 12}}) {
    EXPECT_EQ(t.Screen().Pixel(x, y), ink) << x << "," << y;
  }
  int ink_pixels = 0;
  for (ui::Rgb pixel : t.Screen().Pixels()) ink_pixels += pixel != paper;
  EXPECT_EQ(ink_pixels, 11) << "the path and nothing else";
  t.window.MouseMove(40, 40);
  EXPECT_EQ(t.Screen().Pixel(40, 40), paper) << "painting stops with the release";
  EXPECT_EQ(t.Box("Text3").Text(), "");
}

TEST(PlotFreehand, PaintsInTheInkOfTheMoment) {
  TestEditor t;
  t.editor.DocumentInPlace().attributes.InkPalette = 1;
  t.editor.DocumentInPlace().attributes.Bright = 0;
  t.window.MouseDown(50, 50);
  t.editor.DocumentInPlace().attributes.Bright = 1;
  t.window.MouseMove(51, 50);
  t.window.MouseUp(51, 50);
  EXPECT_EQ(t.Screen().Pixel(50, 50), (ui::Rgb{0, 0, 128}));
  EXPECT_EQ(t.Screen().Pixel(51, 50), (ui::Rgb{0, 0, 255}));
}

TEST(PlotFreehand, OtherModesDoNotPaintOnMoves) {
  TestEditor t;
  const ui::Rgb paper = t.Screen().Pixel(0, 0);
  t.window.Click("Option10");
  t.window.MouseDown(10, 10);
  t.window.MouseMove(12, 12);
  EXPECT_FALSE(t.editor.Gesture().PlotButtonDown);
  EXPECT_EQ(t.Screen().Pixel(12, 12), paper);
  EXPECT_EQ(t.Screen().Pixel(10, 10), paper);
}

// Press in PLOT mode, pick LINE with the keyboard while the button is
// held, release: the pen is up all the same, and hovering paints nothing.
TEST(PlotFreehand, TheReleaseEndsItWhateverModeIsSelectedByThen) {
  TestEditor t;
  const ui::Rgb paper = t.Screen().Pixel(0, 0);
  t.window.MouseDown(10, 10);
  t.window.Click("Option10");
  t.window.MouseUp(10, 10);
  EXPECT_FALSE(t.editor.Gesture().PlotButtonDown);
  t.window.MouseMove(50, 50);
  EXPECT_EQ(t.Screen().Pixel(50, 50), paper);
  EXPECT_NE(t.Screen().Pixel(10, 10), paper);
  EXPECT_EQ(t.Box("Text3").Text(), "") << "the release belongs to the PLOT press";
}

// A press in another mode released after PLOT was chosen paints no point,
// so it writes none either: the screen and the BASIC keep agreeing.
TEST(PlotFreehand, AReleaseWithoutAPlotPressWritesNothing) {
  TestEditor t;
  t.editor.PresetCodeGeneration(true);
  t.window.Click("Option10");
  const double line_number = t.editor.DocumentInPlace().generator.LineNumber;
  t.window.MouseDown(10, 10);
  t.window.Click("Option1");
  t.window.MouseUp(10, 10);
  EXPECT_EQ(t.Box("Text3").Text(), "");
  EXPECT_EQ(t.editor.DocumentInPlace().generator.LineNumber, line_number);
  EXPECT_EQ(t.Screen().Pixel(10, 10), t.Screen().Background());
}

// The release went elsewhere (a message box took it): the first move that
// reports no held button ends the freehand drawing as the release would,
// PLOT line and all, once.
TEST(PlotFreehand, AMoveWithoutAHeldButtonEndsIt) {
  TestEditor t;
  t.editor.PresetCodeGeneration(true);
  const ui::Rgb paper = t.Screen().Pixel(0, 0);
  t.window.MouseDown(10, 10);
  t.window.MouseMove(20, 10, 0);
  t.window.MouseMove(30, 10);
  EXPECT_FALSE(t.editor.Gesture().PlotButtonDown);
  EXPECT_EQ(t.Screen().Pixel(20, 10), paper);
  EXPECT_EQ(t.Screen().Pixel(30, 10), paper);
  EXPECT_EQ(t.Box("Text3").Text(), "\r\n12 PLOT 10,165");
}

}  // namespace
}  // namespace core
