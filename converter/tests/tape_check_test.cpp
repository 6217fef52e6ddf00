// The checker that the bad-input tests and the fuzz target trust: it must
// pass the converter's tapes and catch each way a tape can be wrong.
#include "converter/tests/tape_check.h"

#include <gtest/gtest.h>

#include "converter/command.h"
#include "converter/tape_image.h"

namespace converter::testing {
namespace {

// A stored line: number (high byte first), length (low byte first), bytes, CR.
std::string Stored(int number, const std::string& bytes) {
  const std::size_t length = bytes.size() + 1;
  return std::string{static_cast<char>(number >> 8), static_cast<char>(number & 0xFF),
                     static_cast<char>(length & 0xFF), static_cast<char>(length >> 8)} +
         bytes + "\r";
}

TEST(CheckTape, PassesTheConvertersTapes) {
  const std::string tape = ConvertListing("\r\n20 PLOT 5,75\r\n10 PRINT 1.5\r\n", "prog").tape;
  const TapeContents contents = CheckTape(tape);
  EXPECT_EQ(contents.problem, "");
  EXPECT_EQ(contents.name, "prog      ");
  EXPECT_EQ(contents.autostart, 10);
  EXPECT_EQ(contents.line_numbers, (std::vector<int>{10, 20}));
  EXPECT_EQ(contents.program, tape.substr(24, tape.size() - 25));
}

TEST(CheckTape, CatchesWhatIsWrong) {
  const std::string cls = Stored(10, "\xFB");
  const std::string good = TapeImage("prog      ", cls, 10);
  auto changed = [&good](std::size_t at, char byte) {
    std::string tape = good;
    tape[at] = byte;
    return tape;
  };
  const struct {
    std::string tape;
    const char* problem;
  } cases[] = {
      {"", "a block's length is missing"},
      {good.substr(0, good.size() - 1), "a block is cut short"},
      {good + '\0', "bytes after the data block"},
      {changed(good.size() - 1, '\x55'), "a block's checksum is wrong"},
      {TapeImage("prog      ", "", 10), "the program is empty"},
      {TapeImage("prog      ", cls, 20), "the autostart line is not the program's first line"},
      {TapeImage("pr\x01g      ", cls, 10), "the program's name is not printable"},
      {TapeImage("prog      ", Stored(20, "\xFB") + cls, 20), "line numbers do not rise"},
      {TapeImage("prog      ", Stored(0, "\xFB"), 0), "a line number outside 1 to 9999"},
      {TapeImage("prog      ", cls.substr(0, 5), 10), "a line's length is wrong"},
      {TapeImage("prog      ", Stored(10, "\xFB\r:"), 10), "a CR inside a line"},
      {TapeImage("prog      ",
                 Stored(10, std::string("\xF5"
                                        "1\x0E\0\0\x01",
                                        6)),
                 10),
       "a number's form is cut short"},
      {TapeImage("prog      ",
                 Stored(10, std::string("\xF5"
                                        "1\x0E\0\xFF\x01\0\0",
                                        8)),
                 10),
       "a bad small-integer form"},
      {TapeImage("prog      ",
                 Stored(10, std::string("\xF5"
                                        "1\x0E\x81\x80\0\0\0",
                                        8)),
                 10),
       "a negative number's form"},
      {TapeImage("prog      ", Stored(10, std::string(kLongestProgram, 'x')), 10),
       "the program is too long to load"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CheckTape(c.tape).problem, c.problem)
        << ::testing::PrintToString(c.tape.substr(0, 40));
  }
}

}  // namespace
}  // namespace converter::testing
