/*
 * Checks that ProgramMeasure, which is fed a listing piece by piece, agrees with ReadListing run
 * afresh on the whole text so far. Reference puts ReadListing's result into a ProgramSize, and
 * ExpectAsRead compares the two after each piece, first on chosen cuts and then on random listings
 * from RandomListing. Figures that ReadListing does not give, since a problem leaves it without a
 * program, are checked against fixed numbers or against the same text without its faulty lines.
 * The tests of MeasureSavedProgram build the joined text with SavedText and read that in the same
 * way.
 */
#include "converter/program_measure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "converter/tests/editor_listings.h"

namespace converter {
namespace {

// A memory so large that no listing is too big, for when the size of an oversized program is
// itself the figure wanted.
constexpr std::size_t kNoBound = std::numeric_limits<std::size_t>::max();

int HighestLine(const std::string& program) {
  int highest = 0;
  for (std::size_t at = 0; at + 4 <= program.size();) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(program[at + i]); };
    highest = byte(0) << 8 | byte(1);
    // The length is stored low byte first, unlike the number, and already includes the CR.
    at += 4 + (byte(2) | byte(3) << 8);
  }
  return highest;
}

// What ReadListing gives for the text, in a ProgramSize's figures.
ProgramSize Reference(std::string_view text, std::size_t memory = kLongestProgram) {
  const ReadResult read = ReadListing(text, memory);
  return {read.program.bytes.size(), read.program.lines, read.program.first_line,
          HighestLine(read.program.bytes), read.problem};
}

// Compares field by field, so that a failure shows which part of the problem differs.
void ExpectSameProblem(const Problem& measured, const Problem& read) {
  EXPECT_EQ(measured.kind, read.kind);
  EXPECT_EQ(measured.text_line, read.text_line);
  EXPECT_EQ(measured.message, read.message);
  EXPECT_EQ(measured.line_number, read.line_number);
  EXPECT_EQ(measured.numeral, read.numeral);
  EXPECT_EQ(measured.program_bytes, read.program_bytes);
  EXPECT_EQ(measured.memory_bytes, read.memory_bytes);
}

void ExpectSameProgram(const ProgramSize& measured, const ProgramSize& read) {
  EXPECT_EQ(measured.bytes, read.bytes);
  EXPECT_EQ(measured.lines, read.lines);
  EXPECT_EQ(measured.lowest_line, read.lowest_line);
  EXPECT_EQ(measured.highest_line, read.highest_line);
}

// The measure after each piece against ReadListing on the text so far.
void ExpectAsRead(const std::vector<std::string>& pieces, std::size_t memory = kLongestProgram) {
  ProgramMeasure measure(memory);
  std::string text;
  for (const std::string& piece : pieces) {
    measure.Append(piece);
    text += piece;
    // Prints the text with its control characters as escapes; a cut between CR and LF would be
    // invisible otherwise.
    SCOPED_TRACE(::testing::PrintToString(text));
    const ProgramSize read = Reference(text, memory);
    ExpectSameProblem(measure.Size().problem, read.problem);
    // With a problem ReadListing returns an empty program, so its figures would be zeros while the
    // measure goes on counting the good lines.
    if (read.problem.kind == ProblemKind::kNone) ExpectSameProgram(measure.Size(), read);
  }
}

TEST(ProgramMeasure, AsReadListingWhereverTheTextIsCut) {
  const std::vector<std::vector<std::string>> cases = {
      {"\r\n10 PLOT 1,2", ": DRAW 3,4", "\r\n20 CIRCLE 1,2,3", "\r\n"},
      {"\r\n10 PLOT 1,", "2: DRA", "W 3,4\r", "\n20 CLS\r", "\n"},
      // A later line replaces, a number alone deletes, also while typed.
      {"\r\n10 CLS", "\r\n20 PRINT", "\r\n10 PRINT 1", "\r\n20", "\r\n30 CLS", "\r\n30"},
      {"\r\n10 CLS\r\n20 CLS\r\n1", "0", " PRINT", "\r\n2", "0", "\r\n10", "\r\n"},
      {"\r\n40 CLS\r\n20 CLS\r\n30 CLS", "\r\n20", "\r\n40", "\r\n30", "\r\n5 CLS"},
      {"  0010 CLS", "\n 9999 PRINT", "\n1 REM", " x"},
      // Blank lines and every line end; a CR then an LF in the next piece is one end.
      {"\r\n\r\n  \t\r\n", "10 CLS\n\n", "\r20 CLS\r", "\r", "\n30 CLS"},
      {"10 CLS\r", "\nPLOT 1"},
      {"10 CLS\r", "\rPLOT 1"},
      {"10 CLS\n", "\rPLOT 1"},
      // Faults, and lines that become one or cease to be one as more of them comes.
      {"\r\n10 CLS\r\n1", "0000", " CLS\r\n20 CLS"},
      {"\r\n10 PRINT 1e3", "9", "\r\n20 CLS"},
      {"\r\n12", ".", "5 CLS"},
      {"\r\n10 CLS\r\n0", "1 PRINT"},
      {"\r\n10 PRINT \"a", "\x01\"", "\r\n20 PRINT 1e39"},
      {"\r\nPLOT 1,2", "\r\n10 CLS"},
      {"\r\n10 PRINT BIN 1111111111111111", "1"},
      // Comments, and lines continued on the next while they are typed.
      {"\r\n# a", " comment\r\n10 CLS\r\n#", "\\\r\n20 CLS"},
      {"\r\n10 PRINT \\", "\r\n1", "\\", "\r", "\n", ": CLS\r\n20 CLS"},
      {"\r\n10 PRINT \\\r\n", "\r\n", "20 PRINT 1e39 \\", "\r\n30 CLS"},
      {"\r\n10 CLS\\", "\\", "\r\n", "\r\n20 CLS"},
  };
  for (const auto& pieces : cases) ExpectAsRead(pieces);
  // Beyond the memory: the first line that does not fit, and the whole size.
  ExpectAsRead({"\r\n10 CLS\r\n20 CLS", "\r\n30 PRINT", " 1", "\r\n", "40 CLS", "\r\n10", "\r\n20"},
               15);
  // 10 CLS takes 6 bytes and 20 REM 123 takes 9, exactly the 15 allowed. The next piece adds 7
  // characters to the same line, so a line that fitted stops fitting while it is typed.
  ExpectAsRead({"\r\n10 CLS\r\n20 REM 123", "4567890", "\r\n99999\r\n30 CLS"}, 15);
}

// A line with a fault is left out of the figures, as a Spectrum refuses it.
TEST(ProgramMeasure, FaultyLinesAreLeftOut) {
  const struct {
    const char* text;
    std::size_t bytes;
    int lowest_line, highest_line;
  } cases[] = {
      {"10 CLS\n10000 CLS\n20 PRINT", 12, 10, 20},
      {"10 CLS\n10 PRINT 1e39", 6, 10, 10},
      {"PLOT 1,2\n10 CLS\n12.5 CLS\n7 PRINT \x01", 6, 10, 10},
  };
  for (const auto& c : cases) {
    ProgramMeasure measure;
    measure.Append(c.text);
    EXPECT_NE(measure.Size().problem.kind, ProblemKind::kNone) << c.text;
    EXPECT_EQ(measure.Size().bytes, c.bytes) << c.text;
    EXPECT_EQ(measure.Size().lowest_line, c.lowest_line) << c.text;
    EXPECT_EQ(measure.Size().highest_line, c.highest_line) << c.text;
  }
}

TEST(ProgramMeasure, ResetMeasuresAnew) {
  ProgramMeasure measure;
  // Leaves something of each kind behind for Reset to forget: a fault, a good line and a CR that
  // might yet be joined by an LF.
  measure.Append("\r\n10 PRINT 1e39\r\n20 CLS\r");
  measure.Reset("\n30 CLS");
  ExpectSameProblem(measure.Size().problem, Problem{});
  ExpectSameProgram(measure.Size(), Reference("\n30 CLS"));
  measure.Reset("");
  // An empty text gives the same figures as a ProgramSize that was never filled in.
  ExpectSameProgram(measure.Size(), ProgramSize{});
}

// Random listings of editor lines, hand-typed forms and faults.
class RandomListing {
 public:
  // The seed alone decides the listing, so a failing seed from the trace can be run again. The
  // statements come from the editor's listings and from one that uses every keyword.
  explicit RandomListing(std::uint32_t seed) : random_(seed) {
    for (const auto& named : testing::EditorListings()) AddStatements(named.lines);
    AddStatements(testing::EveryKeywordListing());
  }

  // A number from 0 to n - 1; n must be above 0. The sequence of std::mt19937 is fixed by the
  // standard, and taking the remainder keeps the result the same with any library, which
  // std::uniform_int_distribution does not promise.
  int Below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

  // The text, the same without its lines with a fault, and the highest
  // number of the others (these two not for zmakebas's form, where lines
  // join).
  struct Text {
    std::string text;
    std::string without_faults;
    int highest_number = 0;
  };

  // zmakebas_form: with comment lines and lines continued on the next.
  Text Make(bool faults, bool zmakebas_form = false) {
    static const char* const kEnds[] = {"\r\n", "\r\n", "\r\n", "\n", "\r"};
    static const char* const kFaults[] = {"10000 CLS",
                                          "12.5 PLOT 1,2",
                                          "PLOT 1,2",
                                          "0 CLS",
                                          "5 PRINT 1e39",
                                          "6 PRINT \"\x02\"",
                                          "7 LET a=BIN 11111111111111111",
                                          "-3 CLS"};
    Text t;
    const int lines = Below(40);
    for (int i = 0; i < lines; ++i) {
      std::string line;
      const int kind = Below(20);
      // With faults off, a kind of 0 falls through and makes an ordinary line.
      if (faults && kind == 0) {
        line = kFaults[Below(static_cast<int>(std::size(kFaults)))];
        // Line ends go in front of lines, so the text starts with one and its last line is left
        // open, as while typing. A faulty line goes into text alone: it appears in neither
        // without_faults nor highest_number.
        t.text += kEnds[Below(5)] + line;
        continue;
      }
      if (kind == 1) {
        line = Below(2) ? "" : " \t ";
      } else {
        if (Below(4) == 0) line = " ";
        if (Below(6) == 0) line += "00";
        // Up to 39 lines share mostly the numbers 1 to 30, so replacing and deleting happen often.
        // One in ten is 9990 to 9999 instead, which reaches past subroutines at 9000.
        const int number = Below(10) == 0 ? 9990 + Below(10) : 1 + Below(30);
        // Counted before it is known whether the line has statements, so a number alone that only
        // deletes counts too, as MeasureSavedProgram counts it.
        t.highest_number = std::max(t.highest_number, number);
        line += std::to_string(number);
        if (kind == 2) {
          line += Below(2) ? "" : "  ";  // deletes its line
        } else {
          line += statements_[Below(static_cast<int>(statements_.size()))];
        }
      }
      // The # must be the first character of the line, so it goes before any blank already there.
      if (zmakebas_form && Below(8) == 0) line = Below(2) ? "#" + line : "#";
      if (zmakebas_form && Below(6) == 0) line += "\\";
      const std::string end = kEnds[Below(5)];
      t.text += end + line;
      t.without_faults += end + line;
    }
    return t;
  }

  // The text in pieces of random lengths.
  std::vector<std::string> Cut(const std::string& text) {
    std::vector<std::string> pieces;
    for (std::size_t at = 0; at < text.size();) {
      // Mostly 1 to 12 characters, and in one piece of eight up to 200. Cuts fall anywhere, within
      // numbers, keywords and CR LF pairs; substr shortens the last piece to what is left.
      const std::size_t length = 1 + Below(Below(8) == 0 ? 200 : 12);
      pieces.push_back(text.substr(at, length));
      at += length;
    }
    return pieces;
  }

 private:
  void AddStatements(const std::vector<std::string>& lines) {
    // Keeps the text from the first blank on, so "10 CLS" gives " CLS", ready to follow a new
    // number. Every line given must hold a blank: without one, find returns npos and substr
    // throws.
    for (const std::string& line : lines) statements_.push_back(line.substr(line.find(' ')));
  }

  std::mt19937 random_;
  std::vector<std::string> statements_;
};

TEST(ProgramMeasure, AsReadListingForRandomListings) {
  for (std::uint32_t seed = 1; seed <= 250; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    RandomListing random(seed);
    const RandomListing::Text t = random.Make(seed % 3 != 0);
    // The small memories make many listings too big, so the problem of the first line that does
    // not fit is tested along with the fitting ones.
    const std::size_t memory = seed % 4 == 0 ? 400 : seed % 4 == 1 ? 1500 : kLongestProgram;
    const std::vector<std::string> pieces = random.Cut(t.text);
    ExpectAsRead(pieces, memory);
    // One wrong seed tends to fail at many prefixes; stopping here keeps the report to the first.
    if (::testing::Test::HasFailure()) return;

    ProgramMeasure measure(memory);
    for (const std::string& piece : pieces) measure.Append(piece);
    // Reached for faulty and oversized listings too, where ExpectAsRead skips the figures. The
    // measure leaves faulty lines out and counts on past its memory, so it must match the clean
    // text read without a bound.
    ExpectSameProgram(measure.Size(), Reference(t.without_faults, kNoBound));
    ProgramMeasure whole(memory);
    // The same text in one piece must give what the many pieces gave, both figures and problem.
    whole.Reset(t.text);
    ExpectSameProgram(whole.Size(), measure.Size());
    ExpectSameProblem(whole.Size().problem, measure.Size().problem);
  }
}

TEST(ProgramMeasure, AsReadListingForRandomListingsWithCommentsAndContinuedLines) {
  for (std::uint32_t seed = 1; seed <= 250; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    RandomListing random(seed);
    const RandomListing::Text t = random.Make(seed % 3 != 0, true);
    const std::vector<std::string> pieces = random.Cut(t.text);
    // The prefixes are the whole test here: with lines joined, removing a faulty line would change
    // its neighbours, so there is no clean text to compare with.
    ExpectAsRead(pieces, seed % 2 == 0 ? 400 : kLongestProgram);
    if (::testing::Test::HasFailure()) return;
  }
}

// What the save writes: main, the STOP line unless main reaches it, then
// the subroutines.
std::string SavedText(const std::string& main, const std::string& subroutines, bool reaches) {
  const int stop = Reference(subroutines, kNoBound).lowest_line - 1;
  if (stop < 0) return main;
  // The subroutines come last, so that their lines replace or delete those of main, and even the
  // STOP line, as later lines do in any listing.
  return main + (reaches ? "" : "\r\n" + std::to_string(stop) + " STOP") + "\r\n" + subroutines;
}

SavedProgramSize Saved(const std::string& main, const std::string& subroutines) {
  ProgramMeasure m, s;
  m.Append(main);
  s.Append(subroutines);
  return MeasureSavedProgram(m, s);
}

TEST(MeasureSavedProgram, MainStopLineAndSubroutines) {
  const std::string main = "\r\n10 PLOT 1,2\r\n20 LET x=1: GOSUB 9000\r\n50 CLS";
  const std::string spray = "\r\n9000 FOR n=1 TO ds: PLOT x,y: NEXT n: RETURN";
  const struct {
    std::string main, subroutines;
    int stop_line;
    bool reaches;
  } cases[] = {
      {main, "", 0, false},
      {main, "\r\n9000", 0, false},
      {"", spray, 8999, false},
      {main, spray, 8999, false},
      {main + "\r\n8998 CLS", spray, 8999, false},
      // Where the numbers meet, no STOP line; subroutine lines replace or
      // delete main lines of their numbers.
      {main + "\r\n8999 CLS", spray, 8999, true},
      {main + "\r\n8999", spray, 8999, true},
      {main + "\r\n9000 PRINT \"main\"\r\n9500 CLS", spray, 8999, true},
      {main, "\r\n20\r\n9000 RETURN", 8999, false},
      {main, "\r\n8999\r\n9000 RETURN", 8999, false},
      {main, "\r\n50 REM sub" + spray, 49, true},
      {main, "\r\n1 REM sub", 0, true},
      {"", "\r\n1 REM sub", 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.main + " | " + c.subroutines);
    const SavedProgramSize saved = Saved(c.main, c.subroutines);
    EXPECT_EQ(saved.stop_line, c.stop_line);
    EXPECT_EQ(saved.main_reaches_subroutines, c.reaches);
    const std::string text = SavedText(c.main, c.subroutines, c.reaches);
    // The joined text is read without a bound, so the comparison is of the size alone, whether or
    // not it would fit a Spectrum.
    EXPECT_EQ(saved.bytes, Reference(text, kNoBound).bytes) << ::testing::PrintToString(text);
  }
}

TEST(MeasureSavedProgram, AsReadListingForRandomListings) {
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    RandomListing random(seed);
    const RandomListing::Text main = random.Make(false);
    std::string subroutines = random.Make(false).text;
    // Mostly above the main listing, as the editor writes them.
    if (seed % 4 != 0) {
      RandomListing high(seed + 1000);
      subroutines.clear();
      for (const char* line : {"9000 FOR n=1 TO 9: NEXT n: RETURN", "9010 STOP", "9001"}) {
        if (high.Below(3) != 0) subroutines += "\r\n" + std::string(line);
      }
    }
    const SavedProgramSize saved = Saved(main.text, subroutines);
    const bool subroutine_lines = Reference(subroutines, kNoBound).lines > 0;
    // The rule spelled out on its own: there must be subroutine lines, and either no number is
    // left below them for a STOP line or main has a number at or above it.
    EXPECT_EQ(saved.main_reaches_subroutines,
              subroutine_lines && (saved.stop_line < 1 || main.highest_number >= saved.stop_line));
    const std::string text = SavedText(main.text, subroutines, saved.main_reaches_subroutines);
    EXPECT_EQ(saved.bytes, Reference(text, kNoBound).bytes) << ::testing::PrintToString(text);
  }
}

}  // namespace
}  // namespace converter
