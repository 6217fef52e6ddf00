/*
 * Checks how a whole listing becomes a stored program: the order, replacing and deleting of lines,
 * comments and continued lines, line ends, and the problem reported when a line is faulty or the
 * program outgrows the memory. Stored builds the expected bytes of one line, and Read runs
 * ReadListing where no problem is expected. The tests of problems call ReadListing themselves and
 * compare the fields of its Problem. A last test checks that ConvertListing gives no tape for a
 * listing without lines.
 */
#include "converter/listing_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "converter/command.h"

namespace converter {
namespace {

// Tokens as plain chars, so that a brace list such as {kCls} makes a std::string of just those
// bytes.
constexpr char kCls = '\xFB';
constexpr char kPrint = '\xF5';
constexpr char kRem = '\xEA';

// A stored line: number (high byte first), length (low byte first), bytes, CR.
std::string Stored(int number, const std::string& bytes) {
  // The stored length covers the CR but not the four bytes in front. Stored(10, {kCls}) is 00 0A
  // 02 00 FB 0D: length 2, six bytes in all.
  const std::size_t length = bytes.size() + 1;
  return std::string{static_cast<char>(number >> 8), static_cast<char>(number & 0xFF),
                     static_cast<char>(length & 0xFF), static_cast<char>(length >> 8)} +
         bytes + "\r";
}

Program Read(std::string_view text) {
  const ReadResult result = ReadListing(text);
  // The program is returned even if this fails, so a caller's comparison then reports its own
  // difference as well.
  EXPECT_EQ(result.problem.message, "") << text;
  return result.program;
}

TEST(ReadListing, EditorListingWithItsEmptyFirstLine) {
  const Program p = Read("\r\n10 PLOT 5,75\r\n20 CLS\r\n");
  // The length of 17 is given because the number forms hold zero bytes. The literal breaks after
  // \xF6 because the 5 that follows is a hex digit and would be taken into the escape.
  EXPECT_EQ(p.bytes, Stored(10, std::string("\xF6"
                                            "5\x0E\0\0\x05\0\0,75\x0E\0\0\x4B\0\0",
                                            17)) +
                         Stored(20, {kCls}));
  EXPECT_EQ(p.lines, 2u);
  EXPECT_EQ(p.first_line, 10);
}

TEST(ReadListing, LinesAsTypingThemIn) {
  // Lines end up in order of their numbers whatever their order in the text. A later line replaces
  // an earlier one of the same number, and a number with nothing but blanks after it deletes that
  // line, or does nothing if there is none. Blanks and zeros before the number, and a missing
  // blank after it, make no difference.
  const struct {
    const char* text;
    std::string program;
  } cases[] = {
      {"30 CLS\n10 PRINT\n20 REM", Stored(10, {kPrint}) + Stored(20, {kRem}) + Stored(30, {kCls})},
      {"10 CLS\n10 PRINT", Stored(10, {kPrint})},
      {"10 CLS\n20 PRINT\n10\n", Stored(20, {kPrint})},
      {"10 CLS\n10 \t\n10 PRINT", Stored(10, {kPrint})},
      {"10\n", ""},
      {"", ""},
      {"\r\n\r\n  \t \r\n", ""},
      {"  10 CLS", Stored(10, {kCls})},
      {"0010 CLS", Stored(10, {kCls})},
      {"10CLS", Stored(10, {kCls})},
      {"9999 CLS\n1 PRINT", Stored(1, {kPrint}) + Stored(9999, {kCls})},
  };
  for (const auto& c : cases) EXPECT_EQ(Read(c.text).bytes, c.program) << c.text;
}

// zmakebas's listings: "#" starts a comment line, a backslash at a line's
// end continues it on the next line.
TEST(ReadListing, CommentsAndContinuedLines) {
  const std::string cls = Stored(10, {kCls});
  const struct {
    const char* text;
    std::string program;
  } cases[] = {
      {"# a comment\r\n10 CLS\r\n#20 PRINT", cls},
      {"#\\\n10 CLS", cls},  // a comment is not continued
      {"10 \\\nCLS", cls},
      {"1\\\r\n0 C\\\rL\\\nS", cls},
      {"10 CLS\\", cls},
      {"10 CLS\\\r\n", cls},
      {"10 REM a\\\r\n#b\\\r\n\r\n20 CLS", Stored(10, {kRem, 'a', '#', 'b'}) + Stored(20, {kCls})},
      {"10 PRINT \\\n  \"x\"", Stored(10, {kPrint, '"', 'x', '"'})},
  };
  for (const auto& c : cases) EXPECT_EQ(Read(c.text).bytes, c.program) << c.text;
}

TEST(ReadListing, AnyLineEnd) {
  const std::string two_lines = Stored(10, {kCls}) + Stored(20, {kPrint});
  // CR LF counts as one end, a CR or LF on its own as one too, and the blank lines that mixtures
  // of them make are skipped.
  for (const char* text : {"10 CLS\r\n20 PRINT\r\n", "10 CLS\n20 PRINT", "10 CLS\r20 PRINT\r",
                           "10 CLS\r\n\n\r20 PRINT", "\n\n10 CLS\r\r\n20 PRINT\n\n"}) {
    EXPECT_EQ(Read(text).bytes, two_lines) << text;
  }
}

TEST(ReadListing, FirstLineAndCount) {
  const Program p = Read("\r\n40 CLS\r\n20 CLS\r\n30 CLS\r\n20\r\n");
  EXPECT_EQ(p.first_line, 30);
  EXPECT_EQ(p.lines, 2u);
  EXPECT_EQ(Read("").first_line, 0);
}

TEST(ReadListing, NamesTheFirstBadLine) {
  using enum ProblemKind;
  // text_line counts from 1 and includes blank lines. When the number itself is at fault,
  // line_number is 0 and numeral holds what was written, cut short with dots if very long; when
  // the statements are at fault, line_number is set and numeral is empty. A later good line of the
  // same number does not clear an earlier fault. A # after a blank starts no comment, and a sign
  // with a blank after it is no part of a number.
  const struct {
    std::string text;
    std::size_t text_line;
    const char* message;
    ProblemKind kind;
    int line_number;
    const char* numeral;
  } cases[] = {
      {"\r\nPLOT 5,75", 2, "\"PLOT 5,75\" has no line number", kNoLineNumber, 0, ""},
      {"10 CLS\n\n0 CLS", 3, "line number \"0\" is outside 1 to 9999", kBadLineNumber, 0, "0"},
      {"10000 CLS", 1, "line number \"10000\" is outside 1 to 9999", kBadLineNumber, 0, "10000"},
      {"99999999999999999999999 CLS", 1, "is outside 1 to 9999", kBadLineNumber, 0,
       "99999999999999999999999"},
      {std::string(50, '9'), 1, "is outside 1 to 9999", kBadLineNumber, 0,
       "9999999999999999999999999999999999999999..."},
      {"-10 PLOT 1,2", 1, "line number \"-10\" is outside 1 to 9999", kBadLineNumber, 0, "-10"},
      {"1E+15 PLOT 1,2", 1, "line number \"1E+15\" is outside 1 to 9999", kBadLineNumber, 0,
       "1E+15"},
      {"12.5 PLOT 1,2", 1, "line number \"12.5\" is not a whole number", kBadLineNumber, 0, "12.5"},
      {".5 PLOT 1,2", 1, "line number \".5\" is not a whole number", kBadLineNumber, 0, ".5"},
      {"10.0 CLS", 1, "line number \"10.0\" must be written as plain digits", kBadLineNumber, 0,
       "10.0"},
      {"10 PRINT 1e39\n20 CLS", 1, "line 10: the number \"1e39\" is too big", kBadStatement, 10,
       ""},
      {"10 PRINT 1e39\n10 CLS", 1, "line 10: the number", kBadStatement, 10, ""},
      {"10 CLS\r20 PRINT \x01", 2, "line 20: it holds the control character 0x01", kBadStatement,
       20, ""},
      {"7 PRINT BIN 11111111111111111", 1, "line 7: BIN has more than 16", kBadStatement, 7, ""},
      {"8" + std::string(127, ':'), 1, "line 8: it has more than the 127 statements", kBadStatement,
       8, ""},
      {std::string("\0\x01\x02\xFF", 4), 1, "\"\\x00\\x01\\x02\\xFF\" has no line number",
       kNoLineNumber, 0, ""},
      {"- 10 CLS", 1, "has no line number", kNoLineNumber, 0, ""},
      {" # no comment", 1, "has no line number", kNoLineNumber, 0, ""},
      // A continued line's fault is on the text line where it starts.
      {"10 CLS\n20 PRINT \\\n1e39", 2, "line 20: the number", kBadStatement, 20, ""},
      {"10 PRINT \"\\{300}\"", 1, "line 10: the escape", kBadStatement, 10, ""},
      {". CLS", 1, "has no line number", kNoLineNumber, 0, ""},
      // A fault in a line longer than the memory is the line's fault.
      {"9 REM " + std::string(50'000, 'x') + "\x02", 1, "line 9: it holds the control character",
       kBadStatement, 9, ""},
  };
  for (const auto& c : cases) {
    const ReadResult result = ReadListing(c.text);
    const Problem& p = result.problem;
    EXPECT_EQ(p.text_line, c.text_line) << c.text;
    EXPECT_NE(p.message.find(c.message), std::string::npos) << c.text << " gave: " << p.message;
    EXPECT_EQ(p.kind, c.kind) << c.text;
    EXPECT_EQ(p.line_number, c.line_number) << c.text;
    EXPECT_EQ(p.numeral, c.numeral) << c.text;
    // The two sizes belong to kTooBig alone; both are unsigned, so a sum of zero shows that
    // neither is set.
    EXPECT_EQ(p.program_bytes + p.memory_bytes, 0u) << c.text;
    // A listing with a fault gives no program at all, not even its good lines.
    EXPECT_TRUE(result.program.bytes.empty());
  }
}

// A REM line of n characters takes n + 6 bytes.
std::string RemLine(int number, std::size_t characters) {
  // The six bytes besides the text are two for the number, two for the length, the REM token and
  // the CR. The blank after REM is not stored.
  return std::to_string(number) + " REM " + std::string(characters, 'x') + "\n";
}

TEST(ReadListing, TheProgramMustFitA48KSpectrum) {
  // With a limit of 41476 bytes this is 41470 characters, which fill the memory to its last byte,
  // so any further line is too much.
  const std::size_t fills = kLongestProgram - 6;
  EXPECT_EQ(Read(RemLine(10, fills)).bytes.size(), kLongestProgram);
  // Replacing and deleting lines gives their room back, as on a Spectrum.
  EXPECT_EQ(Read(RemLine(10, fills) + "10 CLS\n" + RemLine(20, fills - 6)).bytes.size(),
            kLongestProgram);
  EXPECT_EQ(Read(RemLine(10, fills) + "10\n" + RemLine(20, fills)).bytes.size(), kLongestProgram);

  // The whole program's size: every line is read, a line with a fault is
  // left out, and the largest size on the way counts.
  const std::string full = RemLine(10, fills);
  const struct {
    std::string text;
    std::size_t text_line;
    const char* message;
    int line_number;
    std::size_t program_bytes;
  } cases[] = {
      {RemLine(10, fills + 1), 1, "line 10 does not fit: the program would take 41477 bytes", 10,
       kLongestProgram + 1},
      {full + "\n20 CLS\n", 3, "line 20 does not fit", 20, kLongestProgram + 6},
      {full + "20 CLS\n30 CLS\n20 PRINT\n10000 CLS\n40 PRINT 1e39\n50 CLS\n", 2,
       "line 20 does not fit", 20, kLongestProgram + 3 * 6},
      {full + "20 CLS\n30 CLS\n10\n", 2, "line 20 does not fit", 20, kLongestProgram + 2 * 6},
      {"10 REM " + std::string(1'000'000, 'x'), 1,
       "line 10 does not fit: the program would take more than the 41476 a 48K Spectrum can load",
       10, 1'000'000 + 6},
  };
  for (const auto& c : cases) {
    const Problem p = ReadListing(c.text).problem;
    EXPECT_EQ(p.text_line, c.text_line);
    EXPECT_NE(p.message.find(c.message), std::string::npos) << p.message;
    EXPECT_EQ(p.kind, ProblemKind::kTooBig);
    EXPECT_EQ(p.line_number, c.line_number);
    EXPECT_EQ(p.program_bytes, c.program_bytes) << p.message;
    EXPECT_EQ(p.memory_bytes, kLongestProgram);
  }
  // Two lines of 6 bytes need 12, one more than the 11 given; the problem repeats the limit it was
  // called with.
  EXPECT_EQ(ReadListing("10 CLS\n20 CLS", 11).problem.memory_bytes, 11u);
}

// Reading on past the memory's end counts a line that a Spectrum would hold
// four times its text's length in, to its end.
TEST(ReadListing, MeasuresAHugeLineToItsEnd) {
  // Each ",1" of the text becomes 8 bytes: the comma, the digit, the marker and the five bytes of
  // its form.
  std::string text = "10 PRINT 1";
  constexpr std::size_t kTerms = 4'000'000;
  text.reserve(text.size() + 2 * kTerms);
  for (std::size_t i = 0; i < kTerms; ++i) text += ",1";
  const Problem p = ReadListing(text + "\n20 CLS").problem;
  EXPECT_EQ(p.kind, ProblemKind::kTooBig);
  // PRINT, then 1 and its form, then "," 1 and its form for each term; 20 CLS.
  EXPECT_EQ(p.program_bytes, 1 + 7 + 8 * kTerms + 5 + 6);
}

TEST(ConvertListing, AListingWithoutLinesHasNoTape) {
  for (const char* text : {"", "\r\n", "10\r\n"}) {
    const Conversion c = ConvertListing(text, "empty");
    EXPECT_EQ(c.problem.kind, ProblemKind::kNoLines) << text;
    // No line is to blame, so text_line is 0, which no real text line has.
    EXPECT_EQ(c.problem.text_line, 0u);
    EXPECT_EQ(c.tape, "");
  }
  EXPECT_EQ(ConvertListing("10 CLS", "one").problem.kind, ProblemKind::kNone);
}

}  // namespace
}  // namespace converter
