// The drawing modes beyond the golden scripts: what each does with code
// generation off, where the focus and caret go, and where a chain stroke
// starts.
#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/test_editor.h"
#include "draw/toolbox.h"
#include "texts/catalogue.h"
#include "texts/scoped_language.h"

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
    const double line_number = t.editor.DocumentInPlace().generator.LineNumber;
    t.window.MouseDown(10, 10);
    t.window.MouseUp(20, 15);
    EXPECT_EQ(t.Box("Text3").Text(), "") << c.mode;
    EXPECT_EQ(t.editor.DocumentInPlace().generator.LineNumber, line_number) << c.mode;
    EXPECT_EQ(t.editor.DocumentInPlace().generator.LineModeSegments, 0) << c.mode;
    EXPECT_EQ(t.editor.DocumentInPlace().generator.ChainState, 0) << c.mode;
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

// A user who scrolled the listing away to read it keeps the caret and the
// view through the strokes; back at the end, the strokes show it again.
TEST(DrawingModes, AStrokeLeavesAListingTheUserScrolledAway) {
  TestEditor t;
  t.window.Click("Check3");
  t.window.Click("Option4");
  t.window.ScrollText("Text3", false);
  t.Box("Text3").SetCaret(2);
  t.window.MouseDown(10, 10);
  t.window.MouseUp(20, 15);
  EXPECT_EQ(t.Box("Text3").Caret(), 2u);
  EXPECT_TRUE(t.Box("Text3").ScrolledAway());
  t.window.ScrollText("Text3", true);
  t.window.MouseDown(30, 10);
  t.window.MouseUp(40, 15);
  EXPECT_EQ(t.Box("Text3").Caret(), t.Box("Text3").Length());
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

// The Spectrum cannot draw a stroke with an end off the screen: it is neither
// painted nor written, and the next stroke goes on from the chain's end.
TEST(DrawChain, AStrokeWithAnEndOffTheScreenIsNotPaintedAndTheChainGoesOn) {
  for (bool press_off : {false, true}) {
    TestEditor t;
    t.window.Click("Check3");
    t.window.Click("Option2");
    t.window.MouseDown(10, 10);
    t.window.MouseUp(30, 10);
    const std::string listing = t.Box("Text3").Text();
    const std::vector<ui::Rgb> screen = t.Screen().Pixels();
    t.window.MouseDown(press_off ? -1 : 250, 50);
    t.window.MouseUp(press_off ? 20 : 256, 50);
    EXPECT_EQ(t.Screen().Pixels(), screen) << press_off;
    EXPECT_EQ(t.Box("Text3").Text(), listing) << press_off;
    EXPECT_EQ(t.editor.DocumentInPlace().generator.ChainState, 1) << press_off;
    t.window.MouseDown(200, 100);
    t.window.MouseUp(30, 20);
    EXPECT_EQ(t.Box("Text3").Text(), listing + ": DRAW 0,-10") << press_off;
    EXPECT_EQ(t.Screen().Pixel(30, 15), kBlack) << press_off;
  }
}

// A circle the Spectrum's CIRCLE would leave the screen with stops the
// program there ("B Integer out of range"): it is refused with a message,
// painted and written nowhere. The edge is the ROM's: its outline stays a
// pixel inside the radius on the left, so a radius of 31 around x 30 fits.
TEST(Circle, OneTheSpectrumCannotDrawIsRefusedWithAMessage) {
  const struct {
    const char* edge;
    int x, y, release_x;  // press and release on the screen, y downwards
    bool drawn;
  } cases[] = {
      {"left", 30, 87, 61, true},
      {"left", 30, 87, 62, false},
      {"right", 225, 87, 255, true},
      {"right, leftwards", 225, 87, 195, true},
      {"right, leftwards", 225, 87, 194, false},
      {"bottom", 128, 145, 158, true},
      {"bottom", 128, 145, 159, false},
      {"top", 128, 30, 158, true},
      {"top", 128, 30, 159, false},
      {"bottom-left corner", 3, 172, 6, true},
      {"bottom-left corner", 3, 172, 7, false},
  };
  for (bool generating : {true, false}) {
    for (const auto& c : cases) {
      TestEditor t;
      if (generating) t.window.Click("Check3");
      t.window.Click("Option3");
      const std::string listing = t.Box("Text3").Text();
      const double line_number = t.editor.DocumentInPlace().generator.LineNumber;
      t.window.MouseDown(c.x, c.y);
      t.window.MouseMove(c.release_x, c.y);
      t.window.MouseUp(c.release_x, c.y);
      const std::string what = std::string(c.edge) + " " + std::to_string(c.release_x) +
                               (generating ? " generating" : "");
      EXPECT_EQ(InkPixels(t.Screen()) > 0, c.drawn) << what;
      EXPECT_EQ(t.Box("Text3").Text() != listing, c.drawn && generating) << what;
      if (c.drawn) {
        EXPECT_TRUE(t.platform.Messages().empty()) << what;
        continue;
      }
      EXPECT_EQ(t.editor.DocumentInPlace().generator.LineNumber, line_number) << what;
      ASSERT_EQ(t.platform.Messages().size(), 1u) << what;
      EXPECT_EQ(t.platform.Messages()[0].title, "Plumio - Información");
      EXPECT_NE(t.platform.Messages()[0].text.find("se sale de la pantalla"), std::string::npos);
    }
  }
}

// The tools' refusals reach the user whole in the language in use.
TEST(DrawingModes, ARefusedStrokeIsToldInEnglish) {
  const struct {
    const char* mode;
    int x1, y1, x2, y2;
    const char* told;
  } cases[] = {
      {"Option4", 50, 50, 20, 20,
       "To draw a box in BOX mode, first mark its TOP-LEFT CORNER and, holding the mouse button "
       "down, drag to the BOTTOM-RIGHT CORNER, then let go of the button."},
      {"Option3", 30, 87, 62, 87,
       "This circle goes off the screen, and the ZX Spectrum would stop at it with the error \"B "
       "Integer out of range\". Choose a smaller radius or move the centre away from the edge."},
  };
  const texts::ScopedLanguage in(texts::Language::kEnglish);
  for (const auto& c : cases) {
    TestEditor t;
    t.window.Click(c.mode);
    t.window.MouseDown(c.x1, c.y1);
    t.window.MouseUp(c.x2, c.y2);
    ASSERT_EQ(t.platform.Messages().size(), 1u) << c.mode;
    EXPECT_EQ(t.platform.Messages()[0].title, "Plumio - Information");
    EXPECT_EQ(t.platform.Messages()[0].text, c.told);
  }
}

// A freehand path goes on across what happens while its button is held; where
// the Spectrum's pen may no longer stand at the path's end, the next DRAW
// starts a numbered line with a PLOT of that end.
TEST(PlotFreehand, ThePathGoesOnFromAPlotAfterAnInterruption) {
  const struct {
    const char* what;
    void (*between)(TestEditor&);
    const char* written;  // after "\r\n16 PLOT 10,165: DRAW 10,0", or alone once emptied
  } cases[] = {
      {"nothing", [](TestEditor&) {}, ": DRAW 10,0"},
      {"an INK line", [](TestEditor& t) { t.window.Click("Command9"); },
       "\r\n18 BRIGHT 1: INK 1: PAPER 7\r\n22 PLOT 20,165: DRAW 10,0"},
      {"code generation off for a move",
       [](TestEditor& t) {
         t.window.Click("Check3");
         t.window.MouseMove(25, 10);
         t.editor.PresetCodeGeneration(true);
       },
       "\r\n18 PLOT 25,165: DRAW 5,0"},
      {"the listing emptied", [](TestEditor& t) { t.window.Type("Text3", ""); },
       "\r\n18 PLOT 20,165: DRAW 10,0"},
  };
  for (const auto& c : cases) {
    TestEditor t;
    t.window.Click("Check3");
    t.window.MouseDown(10, 10);
    t.window.MouseMove(20, 10);
    const std::string before = t.Box("Text3").Text();
    ASSERT_EQ(before.substr(before.size() - 27), "\r\n16 PLOT 10,165: DRAW 10,0");
    c.between(t);
    t.window.MouseMove(30, 10);
    t.window.MouseUp(30, 10);
    const bool emptied = std::string(c.what) == "the listing emptied";
    EXPECT_EQ(t.Box("Text3").Text(), (emptied ? "" : before) + c.written) << c.what;
    for (int x = 10; x <= 30; ++x) {
      EXPECT_NE(t.Screen().Pixel(x, 10), t.Screen().Background()) << c.what << " " << x;
    }
  }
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

// Clear code frees the numbers; the settings box gives the start, from which
// the generator takes the first number the listing does not hold yet.
TEST(LineNumbering, ClearCodeFreesTheNumbersAndTheSettingsBoxGivesTheStart) {
  const struct {
    const char* what;
    void (*between)(TestEditor&);
    const char* box_line;
  } cases[] = {
      {"nothing", [](TestEditor&) {}, "\r\n16 PLOT 30,145"},
      {"clear code", [](TestEditor& t) { t.window.Click("Command15"); }, "\r\n14 PLOT 30,145"},
      {"Text1 set to 14, which the open LINE line holds",
       [](TestEditor& t) { t.window.Type("Text1", "14"); }, "\r\n16 PLOT 30,145"},
      {"Text1 set to 100", [](TestEditor& t) { t.window.Type("Text1", "100"); },
       "\r\n100 PLOT 30,145"},
  };
  for (const auto& c : cases) {
    TestEditor t;
    t.window.Click("Check3");
    t.window.Click("Option10");
    t.window.MouseDown(10, 10);
    t.window.MouseUp(20, 10);
    ASSERT_EQ(t.editor.DocumentInPlace().generator.LineNumber, 14);
    c.between(t);
    t.window.Click("Option4");
    t.window.MouseDown(30, 30);
    t.window.MouseUp(40, 40);
    const std::string listing = t.Box("Text3").Text();
    EXPECT_NE(listing.find(c.box_line), std::string::npos) << c.what << ": " << listing;
  }
}

// A line typed by hand may take the number the generator would use next:
// the generator takes the next free one, so neither line replaces the other
// on a Spectrum.
TEST(LineNumbering, ALineTypedByHandKeepsItsNumber) {
  TestEditor t;
  t.window.Click("Check3");
  t.window.Type("Text3", t.Box("Text3").Text() + "\r\n14 PRINT \"hola\"\r\n16 BEEP 1,0");
  t.window.Click("Option4");
  t.window.MouseDown(30, 30);
  t.window.MouseUp(40, 40);
  const std::string listing = t.Box("Text3").Text();
  EXPECT_NE(listing.find("\r\n14 PRINT \"hola\"\r\n16 BEEP 1,0\r\n18 PLOT 30,145"),
            std::string::npos)
      << listing;
}

// Each mode's letter chooses it from the screen, as its button does; F
// takes the fills in turn. In the listing the letter is typing.
TEST(DrawingModes, TheModeKeysChooseTheModesAndTypeInTheListing) {
  TestEditor t;
  const std::span<const draw::ToolEntry> modes = draw::Toolbox();
  const auto selected = [&] {
    std::string names;
    for (const draw::ToolEntry& entry : modes) {
      if (t.window.Get<ui::OptionButton>(entry.control).Value()) names += entry.control;
    }
    return names;
  };
  t.window.FocusByKeyboard("Picture1");
  const struct {
    const char* key;
    const char* mode;
  } cases[] = {{"l", "Option10"},  {"D", "Option2"},      {"C", "Option3"},  {"B", "Option4"},
               {"A", "OptionArc"}, {"E", "OptionEraser"}, {"S", "Option14"}, {"F", "Option5"},
               {"F", "Option11"},  {"F", "Option12"},     {"F", "Option5"},  {"P", "Option1"}};
  for (const auto& c : cases) {
    t.window.PressShortcut(c.key);
    EXPECT_EQ(selected(), c.mode) << c.key;
    for (const draw::ToolEntry& entry : modes) {
      if (std::string(entry.control) == c.mode) {
        EXPECT_EQ(t.Caption("Label28"), texts::Tr(entry.texts.help)) << c.key;
        EXPECT_NE(t.window.Get<ui::Control>(entry.control)
                      .ToolTip()
                      .find(std::string("(tecla ") + entry.key + ")"),
                  std::string::npos)
            << c.key;
      }
    }
  }
  t.window.FocusByKeyboard("Text3");
  t.window.PressShortcut("L");
  EXPECT_EQ(selected(), "Option1");
  EXPECT_EQ(t.Box("Text3").Text(), "l");
}

}  // namespace
}  // namespace core
