// Undo and redo in the window: which user actions make a step, which join
// the step they belong to, and what an undo brings back on every widget.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/test_editor.h"

namespace core {
namespace {

struct Undo : TestEditor {
  void Stroke(const char* mode, int x1, int y1, int x2, int y2) {
    window.Click(mode);
    window.MouseDown(x1, y1);
    window.MouseUp(x2, y2);
  }
  bool Enabled(const char* button) { return window.Get<ui::Control>(button).Enabled(); }
  std::vector<ui::Rgb> Pixels() { return Screen().Pixels(); }
};

TEST(UndoSteps, AStrokeIsOneStepTakenBackOnEveryWidget) {
  Undo t;
  EXPECT_FALSE(t.Enabled("CommandUndo"));
  EXPECT_FALSE(t.Enabled("CommandRedo"));
  t.window.Click("Check3");
  const std::string header = t.Box("Text3").Text();
  const std::vector<ui::Rgb> blank = t.Pixels();
  t.Stroke("Option10", 10, 10, 60, 40);  // LINE
  t.Stroke("Option4", 80, 10, 120, 50);  // BOX
  const std::string both = t.Box("Text3").Text();
  const std::vector<ui::Rgb> drawn = t.Pixels();
  EXPECT_EQ(t.editor.UndoSteps(), 3u) << "the header, the LINE, the BOX";
  EXPECT_TRUE(t.Enabled("CommandUndo"));

  t.window.Click("CommandUndo");
  t.window.Click("CommandUndo");
  EXPECT_EQ(t.Box("Text3").Text(), header);
  EXPECT_EQ(t.Pixels(), blank);
  EXPECT_EQ(t.editor.DocumentInPlace().generator.LineNumber, 14);
  EXPECT_EQ(t.editor.DocumentInPlace().generator.LineModeSegments, 0);
  EXPECT_TRUE(t.Enabled("CommandRedo"));
  t.window.Click("CommandRedo");
  t.window.Click("CommandRedo");
  EXPECT_EQ(t.Box("Text3").Text(), both);
  EXPECT_EQ(t.Pixels(), drawn);
  EXPECT_FALSE(t.Enabled("CommandRedo"));

  // Undoing the header unticks the switch; a new edit drops what redo held.
  t.window.Click("CommandUndo");
  t.window.Click("CommandUndo");
  t.window.Click("CommandUndo");
  EXPECT_EQ(t.Check("Check3").Value(), 0);
  EXPECT_EQ(t.Box("Text3").Text(), "");
  t.window.Click("Command10");  // INK 2: an edit, with generation off
  EXPECT_FALSE(t.editor.CanRedo());
}

// The keys work wherever the focus is: after a stroke it is in Text3, where
// the box itself would have taken the BOX's text back and left the BOX.
TEST(UndoSteps, TheKeysUndoAndRedoWithTheFocusInTheListing) {
  Undo t;
  t.window.Click("Check3");
  t.Stroke("Option10", 10, 10, 60, 40);
  const std::string line = t.Box("Text3").Text();
  const std::vector<ui::Rgb> pixels = t.Pixels();
  t.Stroke("Option4", 80, 10, 120, 50);
  ASSERT_TRUE(t.Box("Text3").HasFocus());
  t.window.PressShortcut("Ctrl+Z");
  EXPECT_EQ(t.Box("Text3").Text(), line);
  EXPECT_EQ(t.Pixels(), pixels);
  t.window.PressShortcut("Ctrl+Shift+Z");
  t.window.PressShortcut("Ctrl+Z");
  t.window.PressShortcut("Ctrl+Y");
  EXPECT_NE(t.Box("Text3").Text(), line);
  EXPECT_NE(t.Pixels(), pixels);
}

TEST(UndoSteps, WhatJoinsOneStep) {
  const struct {
    const char* what;
    std::function<void(Undo&)> act;
    std::size_t steps;
  } cases[] = {
      {"a mode click and the stroke after it",
       [](Undo& t) {
         t.Stroke("Option2", 10, 10, 20, 20);  // DRAW: the click finishes the chain, a step
         t.Stroke("Option2", 20, 20, 30, 10);
       },
       2},
      {"a freehand stroke's press, moves and release",
       [](Undo& t) {
         t.window.Click("Option1");
         t.window.MouseDown(10, 10);
         for (int x = 11; x < 40; x += 3) t.window.MouseMove(x, 20);
         t.window.MouseUp(40, 20);
       },
       1},
      {"UDG cells clicked in a row, then the block",
       [](Undo& t) {
         for (const char* cell : {"f1_128", "f2_64", "f3_32"}) t.window.Click(cell);
         t.window.Click("Command40");
       },
       2},
      {"typing, until the box loses the focus",
       [](Undo& t) {
         t.window.TypeKeys("Text3", "\r\n5 REM");
         t.window.Click("Command8");
       },
       2},
      {"a whole fill", [](Undo& t) { t.Stroke("Option5", 100, 100, 100, 100); }, 1},
  };
  for (const auto& c : cases) {
    Undo t;
    t.window.Click("Check3");
    const std::size_t before = t.editor.UndoSteps();
    const std::string listing = t.Box("Text3").Text();
    c.act(t);
    EXPECT_EQ(t.editor.UndoSteps() - before, c.steps) << c.what;
    while (t.editor.UndoSteps() > before) t.window.Click("CommandUndo");
    EXPECT_EQ(t.Box("Text3").Text(), listing) << c.what;
  }
}

// A click that changes the document while a fill lets events run ends the
// fill after its row, as STOP does; the fill is one step, the click the next.
TEST(UndoSteps, AnEditDuringAFillWaitsForItAndIsAStepOfItsOwn) {
  Undo t;
  t.window.Click("Check3");
  t.window.Click("Option5");
  const std::size_t before = t.editor.UndoSteps();
  int pauses = 0;
  t.platform.SetPendingEventsCallback([&] {
    if (++pauses == 3) t.window.Click("Command10");  // INK 2
  });
  t.window.MouseDown(100, 100);  // the whole screen, 176 rows if it went on
  t.window.MouseUp(100, 100);
  t.platform.SetPendingEventsCallback({});
  EXPECT_EQ(pauses, 3) << "the fill ended after the row the click came in";
  EXPECT_EQ(t.editor.DocumentInPlace().attributes.InkColour, 2);
  EXPECT_EQ(t.editor.UndoSteps() - before, 2u);
  const std::string listing = t.Box("Text3").Text();
  EXPECT_NE(listing.substr(listing.rfind("\r\n")).find("INK 2"), std::string::npos)
      << "the INK line comes after the fill's lines";
  t.window.Click("CommandUndo");
  EXPECT_EQ(t.editor.DocumentInPlace().attributes.InkColour, 0);
  EXPECT_EQ(t.Box("Text3").Text().find("INK 2"), std::string::npos);
  t.window.Click("CommandUndo");
  EXPECT_EQ(t.editor.UndoSteps(), before);
}

// The settings boxes show what their counters took: an undo brings a box
// back with its counter. An undo right after a box changed takes back that
// change, whichever way it comes: the button takes the focus from the box
// first, the menu and the key leave it there. A redo brings it again.
TEST(UndoSteps, AnUndoRightAfterASettingsBoxChangedTakesBackTheBox) {
  const struct {
    const char* how;
    std::function<void(Undo&)> undo, redo;
  } routes[] = {
      {"the buttons", [](Undo& t) { t.window.Click("CommandUndo"); },
       [](Undo& t) { t.window.Click("CommandRedo"); }},
      {"the menu", [](Undo& t) { t.window.Click("MenuEditUndo"); },
       [](Undo& t) { t.window.Click("MenuEditRedo"); }},
      {"the keys", [](Undo& t) { t.window.PressShortcut("Ctrl+Z"); },
       [](Undo& t) { t.window.PressShortcut("Ctrl+Y"); }},
  };
  for (const auto& route : routes) {
    SCOPED_TRACE(route.how);
    Undo t;
    t.window.Click("Check3");
    t.Stroke("Option10", 10, 10, 60, 40);
    const std::string line = t.Box("Text3").Text();
    const double next = t.editor.DocumentInPlace().generator.LineNumber;
    // The start line's button changes the box; its counter follows when
    // the box, which has the focus now, is left.
    t.window.Click("Command33");
    ASSERT_TRUE(t.Box("Text1").HasFocus());
    route.undo(t);
    EXPECT_EQ(t.Box("Text1").Text(), "10");
    EXPECT_EQ(t.editor.DocumentInPlace().generator.LineNumber, next);
    EXPECT_EQ(t.Box("Text3").Text(), line) << "the LINE stays";
    EXPECT_TRUE(t.editor.CanRedo());
    route.redo(t);
    EXPECT_EQ(t.Box("Text1").Text(), "20");
    EXPECT_EQ(t.editor.DocumentInPlace().generator.LineNumber, 20);
    EXPECT_FALSE(t.editor.CanRedo());

    t.window.Type("Text2", "5");  // left at once
    EXPECT_EQ(t.editor.DocumentInPlace().generator.LineIncrement, 5);
    route.undo(t);
    EXPECT_EQ(t.Box("Text2").Text(), "2");
    EXPECT_EQ(t.editor.DocumentInPlace().generator.LineIncrement, 2);
    route.redo(t);
    EXPECT_EQ(t.Box("Text2").Text(), "5");
    EXPECT_EQ(t.editor.DocumentInPlace().generator.LineIncrement, 5);
    // A step button's step, with the marker it writes.
    const std::string subroutines = t.Box("Text4").Text();
    t.window.Click("Command38");
    route.undo(t);
    EXPECT_EQ(t.Box("Text5").Text(), "9000");
    EXPECT_EQ(t.Box("Text4").Text(), subroutines);
  }
}

TEST(UndoSteps, TemplatesColoursResetAndClearCodeAreSteps) {
  Undo t;
  t.window.Click("Check3");
  t.Stroke("Option10", 10, 10, 60, 40);
  const std::string listing = t.Box("Text3").Text();
  const std::vector<ui::Rgb> pixels = t.Pixels();
  const std::function<void()> actions[] = {
      [&] { t.window.Click("Command6"); },   // PAPER 5
      [&] { t.window.Click("Command21"); },  // BORDER 4
      [&] { t.window.Click("Check1"); },     // BRIGHT off, from the PAPER row
      [&] { t.window.Click("Command15"); },  // clear code
      [&] { t.window.Click("Command30"); },  // reset, answered OK
      [&] { t.window.Click("Command29"); },  // the template removed (there is none)
      [&] {
        t.editor.Templates().LoadTemplate(ui::SolidImage(10, 10, {200, 0, 0}));
      },
  };
  for (const auto& act : actions) {
    const std::size_t before = t.editor.UndoSteps();
    act();
    EXPECT_EQ(t.editor.UndoSteps(), before + 1);
    t.window.Click("CommandUndo");
    EXPECT_EQ(t.Box("Text3").Text(), listing);
    EXPECT_EQ(t.Pixels(), pixels);
    EXPECT_EQ(t.window.Get<ui::Shape>("Shape1").FillColour(), (ui::Rgb{0, 0, 128}));
    EXPECT_EQ(t.Check("Check1").Value(), 1);
    EXPECT_EQ(t.Check("Check2").Value(), 1);
  }
}

}  // namespace
}  // namespace core
