// The preview while a stroke's button is held: the pixels its release
// paints, in a layer of the screen that the document never sees.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "core/test_editor.h"
#include "draw/pen.h"
#include "draw/preview.h"

namespace core {
namespace {

using Pixels = std::set<std::pair<int, int>>;

Pixels Ink(const model::Canvas& canvas) {
  Pixels ink;
  for (int y = 0; y < model::Canvas::kHeight; ++y)
    for (int x = 0; x < model::Canvas::kWidth; ++x)
      if (canvas.Ink(x, y)) ink.insert({x, y});
  return ink;
}

Pixels Previewed(const ui::Screen& screen) {
  Pixels shown;
  for (ui::Screen::Point p : screen.PreviewPixels()) shown.insert({p.x, p.y});
  return shown;
}

// With code generation on and a blue INK, every stroke mode drags a second
// stroke after a first one (so that the chain goes on from its end): the
// preview at each move is what the release there paints, in the INK's
// colour, and nothing reaches the document before the release.
TEST(StrokePreview, ShowsWhatTheReleasePaintsAndLeavesTheDocumentAlone) {
  const struct {
    const char* mode;
    int x, y;  // where the second stroke's button goes down
  } cases[] = {{"Option10", 40, 30},
               {"Option2", 200, 120},
               {"Option4", 40, 30},
               {"Option3", 90, 80},
               {"OptionArc", 90, 60}};
  for (const auto& c : cases) {
    TestEditor t;
    t.window.Click("Check3");
    t.window.Click("Command9");  // INK 1
    t.window.Click(c.mode);
    t.window.MouseDown(60, 50);
    t.window.MouseUp(70, 60);
    const model::Drawing before = t.editor.Document();
    const std::string listing = t.Box("Text3").Text();
    const std::size_t steps = t.editor.UndoSteps();
    t.window.MouseDown(c.x, c.y);
    for (std::pair<int, int> at : {std::pair{c.x + 7, c.y + 3}, std::pair{c.x + 25, c.y + 41}}) {
      t.window.MouseMove(at.first, at.second);
      ASSERT_TRUE(t.Screen().HasPreview()) << c.mode;
      EXPECT_EQ(t.editor.Document().canvas, before.canvas) << c.mode;
      EXPECT_EQ(t.editor.Document().listing, before.listing) << c.mode;
      EXPECT_EQ(t.editor.Document().generator, before.generator) << c.mode;
      EXPECT_EQ(t.Box("Text3").Text(), listing) << c.mode;
    }
    EXPECT_EQ(t.editor.UndoSteps(), steps) << c.mode;
    const Pixels previewed = Previewed(t.Screen());
    const ui::Rgb colour = t.Screen().PreviewColour();
    const ui::Screen::Point last = t.Screen().PreviewPixels().back();
    EXPECT_EQ(t.Screen().Shown(last.x, last.y), colour) << c.mode;
    EXPECT_EQ(t.Screen().Pixel(last.x, last.y), t.Screen().Background()) << "not in the frame";
    t.window.MouseUp(c.x + 25, c.y + 41);
    EXPECT_FALSE(t.Screen().HasPreview()) << c.mode;
    Pixels expected = Ink(before.canvas);
    expected.insert(previewed.begin(), previewed.end());
    EXPECT_EQ(Ink(t.editor.Document().canvas), expected) << c.mode;
    for (auto [x, y] : previewed)
      ASSERT_EQ(t.editor.Document().canvas.Pixel(x, y), colour) << c.mode;
    EXPECT_NE(colour, (ui::Rgb{0, 0, 0})) << c.mode << ": the INK chosen, not the first";
    EXPECT_NE(t.Box("Text3").Text(), listing) << c.mode;
  }
}

// A right-button drag in each stroke mode, over the same figure drawn with
// the left button first: the preview shows the figure it would erase in
// the erasing grey, and the release takes exactly those pixels off.
TEST(StrokePreview, TheRightButtonShowsWhatItErasesInGrey) {
  for (const char* mode : {"Option10", "Option2", "Option4", "Option3"}) {
    TestEditor t;
    t.window.Click(mode);
    t.window.MouseDown(60, 50);
    t.window.MouseUp(90, 80);
    const Pixels drawn = Ink(t.editor.Document().canvas);
    ASSERT_FALSE(drawn.empty()) << mode;
    t.window.MouseDown(60, 50, ui::kRightButton);
    t.window.MouseMove(90, 80);
    ASSERT_TRUE(t.Screen().HasPreview()) << mode;
    EXPECT_EQ(t.Screen().PreviewColour(), draw::kErasingColour) << mode;
    EXPECT_EQ(Previewed(t.Screen()), drawn) << mode;
    t.window.MouseUp(90, 80, ui::kRightButton);
    EXPECT_FALSE(t.Screen().HasPreview()) << mode;
    EXPECT_TRUE(Ink(t.editor.Document().canvas).empty()) << mode;
  }
}

TEST(StrokePreview, GoesWhenThePointerLeavesTheScreenAndComesBackWithIt) {
  TestEditor t;
  t.window.Click("Option10");
  t.window.MouseMove(30, 30);
  EXPECT_FALSE(t.Screen().HasPreview()) << "no button held";
  t.window.MouseDown(30, 30);
  t.window.MouseMove(50, 40);
  EXPECT_TRUE(t.Screen().HasPreview());
  t.window.MouseMove(-3, 40);
  EXPECT_FALSE(t.Screen().HasPreview());
  t.window.MouseMove(50, 176);
  EXPECT_FALSE(t.Screen().HasPreview());
  t.window.MouseMove(50, 40);
  EXPECT_TRUE(t.Screen().HasPreview());
  t.window.MouseMove(50, 200);
  t.window.MouseUp(50, 200);
  EXPECT_FALSE(t.Screen().HasPreview());
  EXPECT_TRUE(Ink(t.editor.Document().canvas).empty());
}

TEST(StrokePreview, PlotAndTheFillsShowNone) {
  for (const char* mode : {"Option1", "Option14"}) {
    TestEditor t;
    t.window.Click(mode);
    t.window.MouseDown(30, 30);
    t.window.MouseMove(50, 40);
    EXPECT_FALSE(t.Screen().HasPreview()) << mode;
    t.window.MouseUp(50, 40);
  }
}

// A circle the Spectrum would stop at is shown in red, as far as it lies
// on the screen; the release refuses it and draws nothing.
TEST(StrokePreview, ACircleTheReleaseRefusesIsRed) {
  TestEditor t;
  t.window.Click("Option3");
  t.window.MouseDown(20, 88);
  t.window.MouseMove(35, 88);
  EXPECT_NE(t.Screen().PreviewColour(), draw::kRefusedColour) << "radius 15 fits";
  t.window.MouseMove(50, 88);  // radius 30 leaves the screen on the left
  ASSERT_TRUE(t.Screen().HasPreview());
  EXPECT_EQ(t.Screen().PreviewColour(), draw::kRefusedColour);
  EXPECT_TRUE(Previewed(t.Screen()).contains({50, 88})) << "its right-hand side";
  EXPECT_EQ(t.Screen().PreviewBounds().left, 0) << "clipped at the edge";
  t.window.MouseUp(50, 88);
  EXPECT_FALSE(t.Screen().HasPreview());
  EXPECT_EQ(t.platform.Messages().size(), 1u);
  EXPECT_TRUE(Ink(t.editor.Document().canvas).empty());
}

}  // namespace
}  // namespace core
