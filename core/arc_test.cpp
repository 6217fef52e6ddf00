// Arco in the window: the line it writes for the angle of its bar, the
// bar's label, what it does with code generation off, its undo step, and the
// arcs the Spectrum would stop at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/test_editor.h"
#include "texts/scoped_language.h"

namespace core {
namespace {

int InkPixels(const ui::Screen& screen) {
  int count = 0;
  for (ui::Rgb pixel : screen.Pixels()) count += pixel != screen.Background();
  return count;
}

std::string LastLine(const std::string& listing) {
  return listing.substr(listing.rfind('\n') + 1);
}

std::string Shown(TestEditor& t, const char* label) {
  return t.window.Get<ui::Label>(label).Caption();
}

// PI over a divisor of at most 12 where that is the angle exactly, else
// radians to three decimals; 0 is a straight DRAW.
TEST(Arc, WritesTheAngleOfItsBar) {
  const struct {
    int degrees;
    const char* line;
  } cases[] = {
      {90, "14 PLOT 20,145: DRAW 40,-20,PI/2"},    {-180, "14 PLOT 20,145: DRAW 40,-20,-PI"},
      {120, "14 PLOT 20,145: DRAW 40,-20,2*PI/3"}, {-150, "14 PLOT 20,145: DRAW 40,-20,-5*PI/6"},
      {100, "14 PLOT 20,145: DRAW 40,-20,5*PI/9"}, {-15, "14 PLOT 20,145: DRAW 40,-20,-PI/12"},
      {360, "14 PLOT 20,145: DRAW 40,-20,2*PI"},   {7, "14 PLOT 20,145: DRAW 40,-20,.122"},
      {1, "14 PLOT 20,145: DRAW 40,-20,.017"},     {-13, "14 PLOT 20,145: DRAW 40,-20,-.227"},
      {0, "14 PLOT 20,145: DRAW 40,-20"},
  };
  for (const auto& c : cases) {
    TestEditor t;
    t.window.Click("Check3");
    t.window.Click("OptionArc");
    t.window.Scroll("HScrollArcAngle", c.degrees);
    EXPECT_EQ(Shown(t, "HScrollArcAngleValue"), std::to_string(c.degrees) + "°");
    t.window.MouseDown(20, 30);
    t.window.MouseMove(60, 50);
    t.window.MouseUp(60, 50);
    EXPECT_EQ(LastLine(t.Box("Text3").Text()), c.line) << c.degrees;
    EXPECT_TRUE(t.platform.Messages().empty()) << c.degrees;
    EXPECT_GT(InkPixels(t.Screen()), 40) << c.degrees;
  }
}

TEST(Arc, WithCodeGenerationOffItPaintsAndWritesNothing) {
  TestEditor t;
  t.window.Click("OptionArc");
  const double line_number = t.editor.DocumentInPlace().generator.LineNumber;
  t.window.MouseDown(20, 30);
  t.window.MouseUp(60, 50);
  EXPECT_EQ(t.Box("Text3").Text(), "");
  EXPECT_EQ(t.editor.DocumentInPlace().generator.LineNumber, line_number);
  EXPECT_GT(InkPixels(t.Screen()), 40);
}

TEST(Arc, IsOneUndoStep) {
  TestEditor t;
  t.window.Click("Check3");
  t.window.Click("OptionArc");
  const std::string header = t.Box("Text3").Text();
  const std::size_t steps = t.editor.UndoSteps();
  t.window.MouseDown(20, 30);
  t.window.MouseUp(60, 50);
  const std::string drawn = t.Box("Text3").Text();
  EXPECT_EQ(t.editor.UndoSteps(), steps + 1);
  t.window.Click("CommandUndo");
  EXPECT_EQ(t.Box("Text3").Text(), header);
  EXPECT_EQ(InkPixels(t.Screen()), 0);
  t.window.Click("CommandRedo");
  EXPECT_EQ(t.Box("Text3").Text(), drawn);
  EXPECT_GT(InkPixels(t.Screen()), 40);
}

// A chord along the bottom row: a positive angle turns the arc below it,
// off the screen, and the Spectrum would stop; a negative one stays above.
// -2*PI stops the Spectrum too (the ROM's sine of -PI is not 0), 2*PI is
// the straight line.
TEST(Arc, OneTheSpectrumCannotDrawIsRefusedWithAMessage) {
  const struct {
    int degrees;
    int y;
    bool drawn;
  } cases[] = {{90, 170, false}, {-90, 170, true},  {20, 175, false},
               {-20, 175, true}, {-360, 80, false}, {360, 80, true}};
  for (bool generating : {true, false}) {
    for (const auto& c : cases) {
      TestEditor t;
      if (generating) t.window.Click("Check3");
      t.window.Click("OptionArc");
      t.window.Scroll("HScrollArcAngle", c.degrees);
      const std::string listing = t.Box("Text3").Text();
      t.window.MouseDown(60, c.y);
      t.window.MouseMove(120, c.y);
      EXPECT_EQ(t.Screen().PreviewColour() == draw::kRefusedColour, !c.drawn) << c.degrees;
      t.window.MouseUp(120, c.y);
      const std::string what = std::to_string(c.degrees) + (generating ? " generating" : "");
      EXPECT_EQ(InkPixels(t.Screen()) > 0, c.drawn) << what;
      EXPECT_EQ(t.Box("Text3").Text() != listing, c.drawn && generating) << what;
      if (c.drawn) {
        EXPECT_TRUE(t.platform.Messages().empty()) << what;
        continue;
      }
      ASSERT_EQ(t.platform.Messages().size(), 1u) << what;
      EXPECT_NE(t.platform.Messages()[0].text.find("Este arco se sale de la pantalla"),
                std::string::npos);
    }
  }
}

// The wheel over the screen turns the angle by the bar's small step a
// notch, within the bar's range, while Arco is the mode; in another mode it
// moves nothing.
TEST(Arc, TheWheelTurnsTheAngle) {
  TestEditor t;
  t.window.Click("OptionArc");
  t.window.MouseWheel(100, 80, 1);
  t.window.MouseWheel(100, 80, 1);
  EXPECT_EQ(t.window.Get<ui::ScrollBar>("HScrollArcAngle").Value(), 100);
  EXPECT_EQ(Shown(t, "HScrollArcAngleValue"), "100°");
  t.window.MouseWheel(100, 80, -200);
  EXPECT_EQ(Shown(t, "HScrollArcAngleValue"), "-360°");
  t.window.Scroll("HScrollArcAngle", 90);
  t.window.MouseDown(20, 30);
  t.window.MouseMove(60, 50);
  const std::vector<ui::Screen::Point> at_90 = t.Screen().PreviewPixels();
  t.window.MouseWheel(60, 50, -1);
  EXPECT_NE(t.Screen().PreviewPixels().size(), 0u);
  EXPECT_NE(t.Screen().PreviewPixels(), at_90) << "the preview follows the angle";
  t.window.MouseUp(60, 50);
  EXPECT_EQ(Shown(t, "HScrollArcAngleValue"), "85°");
  t.window.Click("Option10");
  t.window.MouseWheel(100, 80, 3);
  EXPECT_EQ(t.window.Get<ui::ScrollBar>("HScrollArcAngle").Value(), 85);
}

TEST(Arc, ItsRefusalIsToldInEnglish) {
  const texts::ScopedLanguage in(texts::Language::kEnglish);
  TestEditor t;
  t.window.Click("OptionArc");
  t.window.MouseDown(60, 170);
  t.window.MouseUp(120, 170);
  ASSERT_EQ(t.platform.Messages().size(), 1u);
  EXPECT_EQ(t.platform.Messages()[0].title, "Plumio - Information");
  EXPECT_EQ(t.platform.Messages()[0].text.substr(0, 28), "This arc leaves the screen, ");
}

}  // namespace
}  // namespace core
