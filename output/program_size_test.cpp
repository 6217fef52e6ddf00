// The size line under the screen: the program's size as a save would write
// it, after every change, and what keeps it from running as drawn.
#include <gtest/gtest.h>

#include "converter/command.h"
#include "core/test_editor.h"
#include "files/listing_file.h"
#include "files/save_report.h"
#include "output/size_line.h"
#include "texts/scoped_language.h"

namespace core {
namespace {

struct SizeLine : ::testing::Test {
  std::string Shown() { return t.Caption("LabelProgramSize"); }
  bool Red() {
    return t.window.Get<ui::Label>("LabelProgramSize").ForeColour() == ui::Rgb{192, 0, 0};
  }
  // The size in the header of the tape a save would make now.
  std::size_t TapeSize() {
    const converter::Conversion tape =
        converter::ConvertListing(output::ListingFileBytes(t.editor.WholeProgramText()), "prog");
    EXPECT_EQ(tape.problem.message, "");
    return output::ProgramLengthOf(tape.tape);
  }
  std::string Line(std::size_t bytes) {
    return "Programa: " + output::WithThousands(bytes) + " bytes · libres " +
           output::WithThousands(41476 - bytes);
  }
  void Stroke(int x1, int y1, int x2, int y2) {
    t.window.MouseDown(x1, y1);
    t.window.MouseUp(x2, y2);
  }

  TestEditor t;
};

TEST_F(SizeLine, FollowsEveryStrokeWithTheTapesFigure) {
  EXPECT_EQ(Shown(), "Programa: 0 bytes · libres 41.476");
  EXPECT_FALSE(Red());
  t.window.Click("Check3");
  EXPECT_EQ(Shown(), Line(TapeSize()));
  t.window.Click("Option10");  // LINE, several to a line
  for (int i = 0; i < 12; ++i) {
    Stroke(10 + i, 10, 100, 50 + i);
    EXPECT_EQ(Shown(), Line(TapeSize())) << i;
  }
  t.window.Click("Option14");  // a spray: its subroutine, and the STOP line before it
  Stroke(100, 100, 100, 100);
  EXPECT_NE(t.Box("Text4").Text(), "");
  EXPECT_EQ(Shown(), Line(TapeSize()));
  t.window.Click("Command15");  // clear code
  EXPECT_EQ(Shown(), "Programa: 0 bytes · libres 41.476");
}

// What the user types into a code box is measured too.
TEST_F(SizeLine, FollowsTheUsersTyping) {
  t.window.Type("Text3", "\r\n10 PLOT 1,2");
  EXPECT_EQ(Shown(), Line(TapeSize()));
  t.window.Type("Text3", "\r\n10 PLOT 1,2\r\nhola");
  EXPECT_NE(Shown().find("la línea 3 del texto no tiene número"), std::string::npos) << Shown();
  EXPECT_TRUE(Red());
  t.window.Type("Text3", "");
  EXPECT_FALSE(Red());
}

TEST_F(SizeLine, TurnsRedWhenTheProgramWouldNotRunAsDrawn) {
  const struct {
    const char* start;  // Text1: the first line number
    int strokes;
    bool spray;  // with the spray routine at 9000
    const char* told;
  } cases[] = {
      {"9990", 6, false, "la línea 10000 pasa de 9999"},
      {"8990", 6, true, "el listado principal ha llegado a las subrutinas (línea 9000)"},
      {"10", 1200, false, "no cabe en un Spectrum 48K: sobran "},
  };
  for (const auto& c : cases) {
    TestEditor e;
    e.window.Type("Text1", c.start);
    e.window.Click("Check3");
    if (c.spray) {
      e.window.Click("Option14");
      e.window.MouseDown(100, 100);
      e.window.MouseUp(100, 100);
    }
    e.window.Click("Option4");  // BOX, one line each
    for (int i = 0; i < c.strokes; ++i) {
      e.window.MouseDown(10, 10);
      e.window.MouseUp(200 - i % 50, 150);
    }
    const std::string shown = e.Caption("LabelProgramSize");
    EXPECT_NE(shown.find(c.told), std::string::npos) << c.start << ": " << shown;
    EXPECT_EQ(e.window.Get<ui::Label>("LabelProgramSize").ForeColour(), (ui::Rgb{192, 0, 0}))
        << c.start;
  }
}

// Each thing the line tells, whole, in both languages: the figures with each
// one's thousands, the subroutines' fault named as theirs.
TEST(SizeLineText, IsOneSentenceInEachLanguage) {
  const auto fault = [](converter::ProblemKind kind, std::string numeral, std::size_t text_line,
                        int line_number) {
    converter::ProgramSize size;
    size.problem.kind = kind;
    size.problem.message = "fault";
    size.problem.numeral = std::move(numeral);
    size.problem.text_line = text_line;
    size.problem.line_number = line_number;
    return size;
  };
  using converter::ProblemKind;
  converter::ProgramSize subroutines_at_9000;
  subroutines_at_9000.lowest_line = 9000;
  const struct {
    converter::ProgramSize main, subroutines;
    converter::SavedProgramSize saved;
    const char* spanish;
    const char* english;
    bool warning;
  } cases[] = {
      {{},
       {},
       {.bytes = 12345},
       "Programa: 12.345 bytes · libres 29.131",
       "Program: 12,345 bytes · 29,131 free",
       false},
      {{},
       {},
       {.bytes = 42710},
       "Programa: 42.710 bytes · no cabe en un Spectrum 48K: sobran 1.234",
       "Program: 42,710 bytes · too big for a 48K Spectrum: 1,234 over",
       true},
      {fault(ProblemKind::kBadLineNumber, "10000", 3, 0),
       {},
       {.bytes = 50},
       "Programa: 50 bytes · la línea 10000 pasa de 9999",
       "Program: 50 bytes · line 10000 is past 9999",
       true},
      {fault(ProblemKind::kBadLineNumber, "12.5", 3, 0),
       {},
       {.bytes = 50},
       "Programa: 50 bytes · \"12.5\" no es un número de línea (1 a 9999)",
       "Program: 50 bytes · \"12.5\" is not a line number (1 to 9999)",
       true},
      {{},
       fault(ProblemKind::kNoLineNumber, "", 3, 0),
       {.bytes = 50},
       "Programa: 50 bytes · subrutinas: la línea 3 del texto no tiene número",
       "Program: 50 bytes · subroutines: line 3 of the text has no number",
       true},
      {fault(ProblemKind::kBadStatement, "", 2, 20),
       {},
       {.bytes = 50},
       "Programa: 50 bytes · la línea 20 no se puede convertir",
       "Program: 50 bytes · line 20 cannot be converted",
       true},
      {{},
       subroutines_at_9000,
       {.bytes = 50, .stop_line = 8999, .main_reaches_subroutines = true},
       "Programa: 50 bytes · el listado principal ha llegado a las subrutinas (línea 9000)",
       "Program: 50 bytes · the main listing has reached the subroutines (line 9000)",
       true},
  };
  for (const auto& c : cases) {
    const output::SizeLineText spanish = output::ProgramSizeLine(c.main, c.subroutines, c.saved);
    const output::SizeLineText english = [&] {
      const texts::ScopedLanguage in_english(texts::Language::kEnglish);
      return output::ProgramSizeLine(c.main, c.subroutines, c.saved);
    }();
    EXPECT_EQ(spanish.text, c.spanish);
    EXPECT_EQ(english.text, c.english);
    EXPECT_EQ(spanish.warning, c.warning) << c.spanish;
    EXPECT_EQ(english.warning, c.warning) << c.english;
  }
}

}  // namespace
}  // namespace core
