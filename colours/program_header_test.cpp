// The program header that ticking Check3 writes.
#include <gtest/gtest.h>

#include <string>

#include "core/test_editor.h"

namespace core {
namespace {

const std::string kComment = " REM ** Codigo BASIC generado por Plumio 1.01 - Brezomar Project";

TEST(ProgramHeader, IntoAnEmptyListing) {
  TestEditor t;
  t.Box("Text1").SetFocus();
  t.window.Click("Check3");
  const std::string text = t.Box("Text3").Text();
  EXPECT_EQ(text, "\r\n10" + kComment + "\r\n12 PAPER 7: BORDER 1: INK 0: BRIGHT 1: CLS");
  EXPECT_EQ(text.substr(0, 2), "\r\n") << "the box shows an empty first line";
  EXPECT_EQ(text.substr(text.size() - 3), "CLS") << "no line break at the end";
  EXPECT_EQ(t.editor.DocumentInPlace().generator.LineNumber, 14);
  EXPECT_TRUE(t.Box("Text3").HasFocus());
  EXPECT_EQ(t.Box("Text3").Caret(), 0u) << "the caret is not moved";
}

TEST(ProgramHeader, TickUntickTickWritesTwoHeadersNumberedInTurn) {
  TestEditor t;
  t.editor.DocumentInPlace().generator.LineIncrement = 10;
  t.window.Click("Check3");
  t.editor.DocumentInPlace().generator.LineModeSegments = 4;
  t.window.Click("Check3");
  EXPECT_EQ(t.editor.DocumentInPlace().generator.LineModeSegments, 0)
      << "unticking closes the LINE line too";
  EXPECT_EQ(t.editor.DocumentInPlace().generator.LineNumber, 30) << "unticking writes nothing";
  t.editor.DocumentInPlace().generator.LineModeSegments = 4;
  t.window.Click("Check3");
  EXPECT_EQ(t.editor.DocumentInPlace().generator.LineModeSegments, 0);
  // The second header leaves the screen as the lines before it drew it.
  const std::string first = " PAPER 7: BORDER 1: INK 0: BRIGHT 1: CLS";
  const std::string second = " PAPER 7: BORDER 1: INK 0: BRIGHT 1";
  EXPECT_EQ(t.Box("Text3").Text(),
            "\r\n10" + kComment + "\r\n20" + first + "\r\n30" + kComment + "\r\n40" + second);
  EXPECT_EQ(t.editor.DocumentInPlace().generator.LineNumber, 50);
}

// A later header clears the Spectrum's screen only when the editor's screen
// was erased since without the listing clearing it too.
TEST(ProgramHeader, ALaterHeaderClearsOnlyWhatTheEditorErased) {
  const struct {
    const char* between;  // what the user does with code generation off
    bool generating;      // ... or on
    bool clears;
  } cases[] = {
      {"", false, false},          {"Command6", false, true},  // PAPER 5: the screen is erased
      {"Command6", true, false},    // the attribute line clears the Spectrum's too
      {"Check1", false, true},      // PAPER BRIGHT
      {"Command29", false, false},  // the template removed: the drawing stays
      {"Command29", true, false},  {"Command8", false, false},  // INK changes erase nothing
      {"Check2", false, false},                                 // nor does BRIGHT from the INK row
  };
  for (const auto& c : cases) {
    TestEditor t;
    t.window.Click("Check3");
    t.window.MouseDown(10, 10);  // PLOT
    t.window.MouseUp(10, 10);
    if (!c.generating) t.window.Click("Check3");
    if (*c.between != '\0') t.window.Click(c.between);
    if (c.generating) t.window.Click("Check3");
    t.window.Click("Check3");
    const std::string text = t.Box("Text3").Text();
    const std::string last_line = text.substr(text.rfind("\r\n") + 2);
    EXPECT_EQ(last_line.find("PAPER"), 3u) << c.between << " " << c.generating << ": " << text;
    EXPECT_EQ(last_line.substr(last_line.size() - 5) == ": CLS", c.clears)
        << c.between << " " << c.generating << ": " << text;
  }
}

// The header's second line states the colours of the moment and BRIGHT
// once, before its CLS: on a Spectrum the last BRIGHT is the one the whole
// screen takes.
TEST(ProgramHeader, SecondLineFollowsTheColoursOfTheMoment) {
  const struct {
    const char* paper_button;
    const char* bright_box;  // clicked once: BRIGHT off
    const char* border_button;
    const char* ink_button;
    const char* line;
  } cases[] = {
      {"Command7", "", "Command24", "Command8", "\r\n12 PAPER 7: BORDER 1: INK 0: BRIGHT 1: CLS"},
      {"Command7", "Check1", "Command24", "Command8",
       "\r\n12 PAPER 7: BORDER 1: INK 0: BRIGHT 0: CLS"},
      {"Command6", "Check2", "Command21", "Command10",
       "\r\n12 PAPER 5: BORDER 4: INK 2: BRIGHT 0: CLS"},
      {"Command1", "", "Command25", "Command14", "\r\n12 PAPER 0: BORDER 0: INK 7: BRIGHT 1: CLS"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    TestEditor t;  // not generating while the colours are chosen
    t.window.Click(c.paper_button);
    if (*c.bright_box != '\0') t.window.Click(c.bright_box);
    t.window.Click(c.border_button);
    t.window.Click(c.ink_button);
    t.window.Click("Check3");
    const std::string text = t.Box("Text3").Text();
    EXPECT_EQ(text.substr(text.find("\r\n12")), c.line);
  }
}

// BRIGHT from the INK row repaints nothing; a header that clears paints the
// Spectrum's whole screen in it, so the editor's picture takes it too. One
// that does not clear leaves the picture as the Spectrum leaves its cells.
TEST(ProgramHeader, AHeaderThatClearsShowsItsPaperOnTheEditorsPicture) {
  for (bool drawn_first : {false, true}) {
    SCOPED_TRACE(drawn_first ? "after a coded stroke" : "into an empty listing");
    TestEditor t;
    if (drawn_first) {
      t.window.Click("Check3");
      t.window.MouseDown(10, 10);  // PLOT
      t.window.MouseUp(10, 10);
      t.window.Click("Check3");
    }
    t.window.Click("Check2");  // BRIGHT off: the white paper stays bright
    EXPECT_EQ(t.Screen().Pixel(100, 100), (ui::Rgb{255, 255, 255}));
    t.window.Click("Check3");
    const ui::Rgb paper = drawn_first ? ui::Rgb{255, 255, 255} : ui::Rgb{192, 192, 192};
    EXPECT_EQ(t.Screen().Pixel(100, 100), paper);
    EXPECT_EQ(t.Screen().Pixel(10, 10), (drawn_first ? ui::Rgb{0, 0, 0} : paper));
  }
}

TEST(ProgramHeader, LaterColourChangesAddLinesOfTheirOwn) {
  TestEditor t;
  t.window.Click("Check3");
  t.window.Click("Command10");  // INK red
  t.window.Click("Command21");  // BORDER green
  t.window.Click("Command6");   // PAPER cyan
  EXPECT_EQ(t.Box("Text3").Text(), "\r\n10" + kComment +
                                       "\r\n12 PAPER 7: BORDER 1: INK 0: BRIGHT 1: CLS"
                                       "\r\n16 BRIGHT 1: INK 2: PAPER 7"
                                       "\r\n18 BORDER 4"
                                       "\r\n20 BORDER 4:  PAPER 5:  BRIGHT 1: INK 2: CLS");
  EXPECT_EQ(t.editor.DocumentInPlace().generator.LineNumber, 22);
}

}  // namespace
}  // namespace core
