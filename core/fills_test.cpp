// The fills as they run: row by row with pending events between the rows, so
// that STOP, presses, closing the window and even its destruction can come
// in the middle of a fill.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/test_editor.h"

namespace core {
namespace {

constexpr ui::Rgb kBlack{0, 0, 0};

// The outline of a box in black, put into the document, not into its listing.
void Outline(TestEditor& t, int left, int top, int right, int bottom) {
  t.Prepare([&](model::Drawing& drawing) {
    for (int x = left; x <= right; ++x) {
      drawing.canvas.SetPixel(x, top, kBlack);
      drawing.canvas.SetPixel(x, bottom, kBlack);
    }
    for (int y = top; y <= bottom; ++y) {
      drawing.canvas.SetPixel(left, y, kBlack);
      drawing.canvas.SetPixel(right, y, kBlack);
    }
  });
}

int InkPixels(const ui::Screen& screen) {
  int count = 0;
  for (ui::Rgb pixel : screen.Pixels()) count += pixel != screen.Background();
  return count;
}

int Occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// A fresh editor generating code, with a box of 8 inner rows (y 11 to 18,
// x 21 to 29) ready for a solid fill clicked at (25, 14).
struct BoxToFill : TestEditor {
  BoxToFill() {
    editor.PresetCodeGeneration(true);
    window.Click("Option5");
    Outline(*this, 20, 10, 30, 19);
  }
  void Fill() {
    window.MouseDown(25, 14);
    window.MouseUp(25, 14);
  }
  // Calls `action` at the n-th pause of the fill.
  void AtPause(int n, std::function<void()> action) {
    platform.SetPendingEventsCallback([this, n, action, calls = 0]() mutable {
      if (++calls == n) action();
    });
  }
};

TEST(FillStop, EndsTheFillAfterItsCurrentRow) {
  BoxToFill t;
  t.AtPause(3, [&] { t.window.Click("Command37"); });
  t.Fill();
  EXPECT_EQ(t.platform.PendingEventsCalls(), 3);
  EXPECT_EQ(InkPixels(t.Screen()), 38 + 3 * 9) << "the outline and three rows";
  for (int y : {14, 15, 16}) EXPECT_EQ(t.Screen().Pixel(21, y), kBlack) << y;
  EXPECT_NE(t.Screen().Pixel(21, 17), kBlack);
  const std::string listing = t.Box("Text3").Text();
  EXPECT_EQ(Occurrences(listing, "DRAW 8,0:"), 3);
  EXPECT_EQ(t.editor.DocumentInPlace().generator.LineNumber, 12)
      << "STOP advances once, closing the open line";
  EXPECT_FALSE(t.editor.Gesture().FillStopRequested);
  EXPECT_EQ(t.Box("Text3").Caret(), 0u) << "a stopped fill does not reveal the listing's end";

  // The next fill, in another box, runs to its end.
  t.platform.SetPendingEventsCallback(nullptr);
  Outline(t, 60, 10, 70, 19);
  t.window.MouseDown(65, 14);
  EXPECT_EQ(InkPixels(t.Screen()), 38 + 3 * 9 + 38 + 8 * 9);
  EXPECT_EQ(Occurrences(t.Box("Text3").Text(), "DRAW 8,0:"), 3 + 8);
  EXPECT_EQ(t.Box("Text3").Caret(), t.Box("Text3").Length());
}

// The switch's click during a fill is the user's choice: it ends the fill
// after its row and then takes effect as a step of its own, whatever the
// fill showed on the box meanwhile.
TEST(FillStop, ACodeGenerationClickDuringTheFillTakesEffectAfterIt) {
  BoxToFill t;
  t.AtPause(2, [&] { t.window.Click("Check3"); });
  t.Fill();
  EXPECT_EQ(InkPixels(t.Screen()), 38 + 2 * 9) << "the outline and two rows";
  EXPECT_FALSE(t.editor.Document().code_generation);
  EXPECT_EQ(t.Check("Check3").Value(), 0);
  t.window.Click("CommandUndo");
  EXPECT_TRUE(t.editor.Document().code_generation) << "the switch was a step of its own";
  EXPECT_EQ(t.Check("Check3").Value(), 1);
}

TEST(FillStop, WithNoFillRunningOnlyAdvancesTheLineNumber) {
  BoxToFill t;
  t.window.Click("Command37");
  t.window.Click("Command37");
  EXPECT_EQ(t.editor.DocumentInPlace().generator.LineNumber, 14);
  EXPECT_TRUE(t.editor.Gesture().FillStopRequested);
  t.Fill();
  EXPECT_EQ(InkPixels(t.Screen()), 38 + 8 * 9) << "the request does not reach the next fill";
  EXPECT_EQ(t.Box("Text3").Text().substr(0, 5), "\r\n14 ");
}

// Between two rows a handler's edit is done before the handler goes on:
// the fill ends after its row, its step finished first.
TEST(FillPress, AnEditBetweenTwoRowsIsDoneAtOnce) {
  BoxToFill t;
  const std::size_t steps = t.editor.UndoSteps();
  t.AtPause(3, [&] {
    t.window.Click("Command10");  // INK 2
    EXPECT_EQ(t.editor.DocumentInPlace().attributes.InkColour, 2);
    EXPECT_FALSE(t.editor.Screen().FillRunning());
  });
  t.Fill();
  EXPECT_EQ(t.platform.PendingEventsCalls(), 3);
  EXPECT_EQ(InkPixels(t.Screen()), 38 + 3 * 9);
  EXPECT_EQ(t.editor.UndoSteps() - steps, 2u) << "the fill, then the INK";
  t.window.Click("CommandUndo");
  EXPECT_EQ(t.editor.DocumentInPlace().attributes.InkColour, 0);
  EXPECT_EQ(InkPixels(t.Screen()), 38 + 3 * 9) << "the three rows stay, one step";
}

// Undo waits for the fill's step: refused between the rows, with its
// button greyed; afterwards one undo takes the whole fill back.
TEST(FillPress, UndoIsRefusedWhileAFillRunsAndTakesTheWholeFillBack) {
  BoxToFill t;
  t.AtPause(2, [&] {
    EXPECT_FALSE(t.window.Get<ui::Control>("CommandUndo").Enabled());
    EXPECT_FALSE(t.editor.CanUndo());
    t.window.PressShortcut("ctrl+z");
  });
  t.Fill();
  EXPECT_EQ(InkPixels(t.Screen()), 38 + 8 * 9);
  EXPECT_TRUE(t.window.Get<ui::Control>("CommandUndo").Enabled());
  t.window.PressShortcut("ctrl+z");
  EXPECT_EQ(InkPixels(t.Screen()), 38);
  EXPECT_EQ(t.Box("Text3").Text(), "");
}

TEST(FillPress, APressWhileAFillRunsIsIgnoredAndSoIsItsRelease) {
  BoxToFill t;
  Outline(t, 60, 10, 70, 19);
  const std::string other_box_fill = [] {
    BoxToFill plain;
    plain.Fill();
    return plain.Box("Text3").Text();
  }();
  t.AtPause(2, [&] {
    t.window.MouseUp(25, 14);    // the release of the press that started the fill
    t.window.MouseDown(65, 14);  // inside the other box
    t.window.MouseUp(65, 14);
    t.window.Click("Option4");  // BOX: the next press and release would draw
    t.window.MouseDown(100, 100);
  });
  t.window.MouseDown(25, 14);
  t.window.MouseUp(120, 120);
  EXPECT_EQ(t.Screen().Pixel(65, 14), t.Screen().Background()) << "no second fill";
  EXPECT_EQ(InkPixels(t.Screen()), 2 * 38 + 8 * 9);
  EXPECT_EQ(t.Box("Text3").Text(), other_box_fill);
  EXPECT_EQ(t.editor.Gesture().StartX, 25);
  EXPECT_EQ(t.editor.Gesture().StartY, 14);
  // Presses work again once the fill has ended.
  t.window.Click("Option5");
  t.window.MouseDown(65, 14);
  EXPECT_EQ(t.Screen().Pixel(65, 14), kBlack);
}

TEST(FillPress, ClosingTheWindowEndsTheFill) {
  BoxToFill t;
  t.AtPause(3, [&] {
    t.platform.QueueAnswer(ui::kDiscard);  // the unsaved listing
    t.window.UserClose();
  });
  t.window.MouseDown(25, 14);
  EXPECT_FALSE(t.window.IsShown());
  EXPECT_EQ(t.platform.PendingEventsCalls(), 3);
  EXPECT_EQ(InkPixels(t.Screen()), 38 + 3 * 9);
  EXPECT_EQ(Occurrences(t.Box("Text3").Text(), "DRAW 8,0:"), 3);
  EXPECT_EQ(t.editor.DocumentInPlace().generator.LineNumber, 10);
}

TEST(FillPress, AWindowDestroyedDuringTheFillIsLeftAlone) {
  ui::headless::HeadlessPlatform platform;
  auto editor = std::make_unique<Tramolux>(platform);
  ui::headless::HeadlessWindow& window = platform.Window("Tramolux");
  window.Show(false);
  editor->PresetCodeGeneration(true);
  window.Click("Option12");
  int calls = 0;
  platform.SetPendingEventsCallback([&] {
    if (++calls == 2) editor.reset();
  });
  window.MouseDown(100, 100);  // the whole empty screen: 176 rows if it went on
  EXPECT_EQ(editor, nullptr);
  EXPECT_EQ(platform.PendingEventsCalls(), 2);
}

// The lines of a listing (without their CR LF).
std::vector<std::string> Lines(const std::string& listing) {
  std::vector<std::string> lines;
  for (std::size_t start = 2; start <= listing.size();) {
    std::size_t end = listing.find("\r\n", start);
    if (end == std::string::npos) end = listing.size();
    lines.push_back(listing.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// Shade fill after shade fill continues the same line; a Spectrum line takes
// at most 127 statements ("C Nonsense in BASIC" from the 128th on).
TEST(FillPress, ShadeFillsOneAfterAnotherKeepEachLineWithinTheSpectrumsLimit) {
  BoxToFill t;
  for (int i = 0; i < 25; ++i) {
    Outline(t, 40 + 8 * i, 30, 46 + 8 * i, 32);  // one row inside
    t.window.Click(i % 2 == 0 ? "Option11" : "Option12");
    t.window.MouseDown(43 + 8 * i, 31);
  }
  const std::vector<std::string> lines = Lines(t.Box("Text3").Text());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(Occurrences(lines[0], "FOR U="), 30);
  EXPECT_EQ(lines[1].substr(0, 9), "12 FOR U=");
  EXPECT_EQ(Occurrences(lines[1], "FOR U="), 20);
  for (const std::string& line : lines) EXPECT_LE(Occurrences(line, ":") + 1, 127);

  // A line that the fills did not fill is continued as before.
  t.Box("Text3").Append("\r\n99 CLS");
  t.window.MouseDown(25, 14);  // eight rows in BoxToFill's box: five of them on line 99
  const std::vector<std::string> more = Lines(t.Box("Text3").Text());
  ASSERT_EQ(more.size(), 4u);
  EXPECT_EQ(Occurrences(more[2], "FOR U="), 10);
  EXPECT_EQ(more[2].substr(0, 13), "99 CLS: FOR U");
}

// The last line of a solid fill stays open with LineNumber as its number;
// the next line started, by another fill or another mode, takes the next.
TEST(FillPress, TheLineAFillLeavesOpenKeepsItsNumber) {
  BoxToFill t;
  Outline(t, 60, 10, 70, 19);
  t.Fill();
  EXPECT_EQ(t.editor.DocumentInPlace().generator.LineNumber, 10);
  t.window.MouseDown(65, 14);
  t.window.Click("Option14");
  t.window.MouseDown(150, 100);
  const std::vector<std::string> lines = Lines(t.Box("Text3").Text());
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].substr(0, 8), "10 PLOT ");
  EXPECT_EQ(lines[1].substr(0, 8), "12 PLOT ");
  EXPECT_EQ(lines[2].substr(0, 10), "14 LET ra=");
  EXPECT_EQ(t.editor.DocumentInPlace().generator.LineNumber, 16);
}

TEST(FillPress, AFailureDuringThePauseLeavesTheWindowReadyForTheNextPress) {
  BoxToFill t;
  t.AtPause(2, [] { throw std::runtime_error("refused"); });
  EXPECT_THROW(t.window.MouseDown(25, 14), std::runtime_error);
  t.window.MouseUp(25, 14);
  Outline(t, 60, 10, 70, 19);
  t.window.MouseDown(65, 14);
  EXPECT_EQ(t.Screen().Pixel(65, 14), kBlack);
}

TEST(FillPress, CodeGenerationOffPaintsTheSameAndWritesNothing) {
  for (const char* mode : {"Option5", "Option11", "Option12"}) {
    BoxToFill on, off;
    off.editor.PresetCodeGeneration(false);
    for (BoxToFill* t : {&on, &off}) {
      t->window.Click(mode);
      t->Fill();
    }
    EXPECT_EQ(off.Screen().Pixels(), on.Screen().Pixels()) << mode;
    EXPECT_NE(on.Box("Text3").Text(), "") << mode;
    EXPECT_EQ(off.Box("Text3").Text(), "") << mode;
    EXPECT_EQ(off.editor.DocumentInPlace().generator.LineNumber, 10) << mode;
    EXPECT_EQ(off.editor.DocumentInPlace().generator.FillSegmentsOnLine, 0) << mode;
  }
}

TEST(FillPress, ScansStopAtTheScreensEdgesWhateverTheSeedColour) {
  TestEditor t;
  t.editor.PresetCodeGeneration(true);
  t.window.Click("Option5");
  t.window.MouseDown(128, 88);  // the empty screen becomes black
  t.window.MouseDown(0, 175);   // black on black: every row is still 256 wide
  EXPECT_EQ(Occurrences(t.Box("Text3").Text(), "PLOT 0,"), 2 * 176);
  EXPECT_EQ(Occurrences(t.Box("Text3").Text(), "DRAW 255,0:"), 2 * 176);
  // A press below the screen has no seed, though what lies above it is black.
  const std::string listing = t.Box("Text3").Text();
  t.window.MouseDown(128, 176);
  EXPECT_EQ(t.Box("Text3").Text(), listing);
}

TEST(FillPress, AShadeFillIntoAnEmptyListingStartsANumberedLine) {
  BoxToFill t;
  t.window.Click("Option11");
  t.Fill();
  EXPECT_EQ(t.Box("Text3").Text().substr(0, 40), "\r\n10 FOR U=1 TO 4 STEP 2: PLOT 25+U,161:");
  EXPECT_EQ(t.editor.DocumentInPlace().generator.FillSegmentsOnLine, 6)
      << "five rows on the first line, three on the next";
}

}  // namespace
}  // namespace core
