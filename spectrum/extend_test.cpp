// Running what a stroke adds on the machine as the program left it gives
// what running the whole program gives, and nothing runs where it would not.
#include <gtest/gtest.h>

#include <string>

#include "converter/listing_reader.h"
#include "spectrum/listing_run.h"
#include "spectrum/spectrum.h"
#include "spectrum/test_roms.h"

namespace spectrum {
namespace {

constexpr const char* kHeader =
    "10 REM dibujo\r\n20 BORDER 1: PAPER 6: INK 0: BRIGHT 1: CLS\r\n"
    "30 PLOT 10,10: DRAW 50,50";
// A spray as the editor writes it: its line, the STOP before the
// subroutines and the subroutine, whose dots take RND's next numbers.
constexpr const char* kSprayed =
    "10 REM dibujo\r\n20 BORDER 1: PAPER 6: INK 0: BRIGHT 1: CLS\r\n"
    "30 PLOT 10,10: DRAW 50,50\r\n40 LET x=100: LET y=80: GO SUB 9000\r\n8999 STOP\r\n"
    "9000 FOR i=1 TO 40: PLOT x+RND*20,y+RND*20: NEXT i: RETURN";

// Walks the lines from PROG to the first at 8999 or beyond and makes PROG
// point there: the program that runs on after line 13 starts at the STOP.
constexpr const char* kMovesProg =
    "10 OVER 1: PLOT 0,0: DRAW 200,150: LET p=PEEK 23635+256*PEEK 23636\r\n"
    "11 IF PEEK p*256+PEEK (p+1)<8999 THEN LET p=p+4+PEEK (p+2)+256*PEEK (p+3): GO TO 11\r\n"
    "13 POKE 23635,p-256*INT (p/256): POKE 23636,INT (p/256)\r\n8999 STOP\r\n9000 RETURN";

std::string Bytes(const std::string& listing) {
  const converter::ReadResult read = converter::ReadListing(listing);
  EXPECT_EQ(read.problem.message, "") << listing;
  return read.program.bytes;
}

class ExtendOnEachRom : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    const auto path = testing::RomPath(GetParam());
    if (!path) GTEST_SKIP() << "no " << GetParam() << " ROM here";
    booted_ = testing::Booted(*path);
    ASSERT_NE(booted_, nullptr);
  }
  // A Spectrum that has run `listing` to its end.
  Spectrum After(const std::string& listing) const {
    Spectrum spectrum = *booted_;
    const ListingRun run = RunListing(spectrum, listing);
    EXPECT_TRUE(run.result && run.result->end == RunResult::End::kReport) << listing;
    return spectrum;
  }
  const Spectrum* booted_ = nullptr;
};

INSTANTIATE_TEST_SUITE_P(Roms, ExtendOnEachRom, ::testing::Values("original", "opense"));

TEST_P(ExtendOnEachRom, GivesWhatTheWholeProgramGives) {
  const struct {
    std::string before, after, report;
  } cases[] = {
      // Statements added to the open line, after an OK.
      {kHeader, std::string(kHeader) + ": PLOT 100,20: DRAW -30,40: INK 2: DRAW 5,60",
       "0 OK, 30:6"},
      // A line left open with a ':' (as the LINE tool leaves it), filled.
      {std::string(kHeader) + ": PLOT 10,10: DRAW 20,5: ",
       std::string(kHeader) + ": PLOT 10,10: DRAW 20,5:  PLOT 10,40: DRAW 90,-20: ", "0 OK, 30:7"},
      // A new line.
      {kHeader, std::string(kHeader) + "\r\n40 INK 3: CIRCLE 100,100,30", "0 OK, 40:2"},
      // The first spray: its line, the STOP and the subroutine.
      {kHeader, kSprayed, "9 STOP statement, 8999:1"},
      // A second spray after a STOP: RND goes on from where the first left it.
      {kSprayed,
       std::string(kSprayed).replace(std::string(kSprayed).find("\r\n8999"), 0,
                                     "\r\n50 LET x=30: LET y=120: GO SUB 9000: PLOT 0,0"),
       "9 STOP statement, 8999:1"},
  };
  for (const auto& c : cases) {
    Spectrum continued = After(c.before);
    const ListingRun extended = ExtendListing(continued, c.after);
    ASSERT_TRUE(extended.result) << c.after;
    Spectrum whole = *booted_;
    const ListingRun reference = RunListing(whole, c.after);
    ASSERT_TRUE(reference.result);
    EXPECT_EQ(reference.result->report.Text(), c.report);
    EXPECT_EQ(extended.result->report, reference.result->report) << c.after;
    EXPECT_EQ(extended.result->display, reference.result->display) << c.after;
    EXPECT_EQ(extended.result->border, reference.result->border) << c.after;
    EXPECT_EQ(continued.Program(), Bytes(c.after));
    // Only the statements added ran.
    EXPECT_LT(extended.result->tstates, reference.result->tstates) << c.after;
  }
}

// Stroke after stroke, each run on the machine as the one before left it.
TEST_P(ExtendOnEachRom, StrokeAfterStrokeGivesWhatTheWholeProgramGives) {
  const std::string line_30 = std::string(kHeader) + ": PLOT 20,100: DRAW 80,0";
  const std::string spray = "\r\n40 LET x=100: LET y=80: GO SUB 9000";
  const std::string subroutine =
      "\r\n8999 STOP\r\n9000 FOR i=1 TO 40: PLOT x+RND*20,y+RND*20: NEXT i: RETURN";
  const std::string strokes[] = {
      line_30,
      line_30 + spray + subroutine,
      line_30 + spray + "\r\n50 INK 2: CIRCLE 60,60,20" + subroutine,
      line_30 + spray + "\r\n50 INK 2: CIRCLE 60,60,20: LET x=150: GO SUB 9000" + subroutine,
  };
  Spectrum continued = After(kHeader);
  for (const std::string& listing : strokes) {
    const ListingRun extended = ExtendListing(continued, listing);
    ASSERT_TRUE(extended.result) << listing;
    Spectrum whole = *booted_;
    const ListingRun reference = RunListing(whole, listing);
    EXPECT_EQ(extended.result->report, reference.result->report) << listing;
    EXPECT_EQ(extended.result->display, reference.result->display) << listing;
  }
}

TEST_P(ExtendOnEachRom, RunsNothingWhereAContinueWouldDiffer) {
  const struct {
    std::string before, after, why;
  } cases[] = {
      {kHeader, "10 REM dibujo\r\n20 BORDER 1: PAPER 6: INK 0: BRIGHT 1: CLS\r\n30 PLOT 11,10",
       "a line changed"},
      {kHeader, "10 REM dibujo\r\n30 PLOT 10,10: DRAW 50,50", "a line removed"},
      {kHeader, std::string(kHeader) + "\r\n25 PLOT 1,1", "a line before the end"},
      {"10 PLOT 1,1: PLOT 300,1", "10 PLOT 1,1: PLOT 300,1\r\n20 PLOT 2,2", "an error"},
      {"10 PLOT 1,1\r\n20 REM x", "10 PLOT 1,1\r\n20 REM x: PLOT 2,2", "after a REM"},
      {"10 IF 0 THEN PLOT 1,1", "10 IF 0 THEN PLOT 1,1: PLOT 2,2", "after a THEN"},
      {kSprayed, std::string(kSprayed) + "\r\n9100 PLOT 5,5", "after the STOP"},
      {kSprayed,
       std::string(kSprayed).replace(std::string(kSprayed).find("\r\n40"), 0, "\r\n35 PLOT 1,1"),
       "before the last line that ran"},
      // Programs that change what a CONTINUE relies on, or read what
      // differs between the two runs.
      {kMovesProg,
       std::string(kMovesProg)
           .replace(std::string(kMovesProg).find("\r\n8999"), 0,
                    "\r\n14 PLOT 0,175: DRAW 255,-175"),
       "PROG moved past the lines that ran"},
      {"10 POKE 23641,0: POKE 23642,0", "10 POKE 23641,0: POKE 23642,0\r\n20 PLOT 1,1",
       "E_LINE poked"},
      {"10 LET v=PEEK 23627", "10 LET v=PEEK 23627\r\n20 PLOT v-23700,1", "VARS read"},
      {"10 RANDOMIZE", "10 RANDOMIZE\r\n20 PLOT RND*255,1", "FRAMES taken"},
      {"10 PRINT \"x\";", "10 PRINT \"x\";\r\n20 PRINT \"y\"", "printing on"},
      {"10 GO SUB 500", "10 GO SUB 500\r\n20 PLOT 1,1", "a GO SUB of no line"},
      {"10 GO SUB 30\r\n20 PLOT 5,5\r\n30 STOP\r\n40 RETURN",
       "10 GO SUB 30\r\n20 PLOT 5,5\r\n25 PLOT 1,1\r\n30 STOP\r\n40 RETURN",
       "a STOP reached by a GO SUB"},
      {"10 GO TO 30\r\n30 PLOT 1,1", "10 GO TO 30\r\n20 PLOT 2,2\r\n30 PLOT 1,1: PLOT 3,3",
       "a jump over a line"},
  };
  for (const auto& c : cases) {
    Spectrum spectrum = After(c.before);
    const std::string program = spectrum.Program();
    EXPECT_FALSE(ExtendListing(spectrum, c.after).result) << c.why;
    EXPECT_EQ(spectrum.Program(), program) << c.why;
  }
  // Nor after a run that the budget stopped.
  Spectrum spectrum = *booted_;
  const converter::ReadResult paused = converter::ReadListing("10 PAUSE 0");
  spectrum.Run(paused.program.bytes, 10, {SecondsToTStates(1)});
  EXPECT_FALSE(spectrum.Extend(Bytes("10 PAUSE 0\r\n20 PLOT 1,1")));
}

TEST_P(ExtendOnEachRom, AnUnchangedProgramGivesTheLastResultAgain) {
  Spectrum spectrum = *booted_;
  const ListingRun first = RunListing(spectrum, kHeader);
  ASSERT_TRUE(first.result);
  const auto again = spectrum.Extend(Bytes(kHeader));
  ASSERT_TRUE(again);
  EXPECT_EQ(again->report, first.result->report);
  EXPECT_EQ(again->display, first.result->display);
}

// A program that pokes any byte of the system variables (0, 128 or 255),
// then a stroke drawn into its line and a line typed after it: every run
// gives what running the whole program on a fresh Spectrum gives, and none
// takes the machine's word for where its memory lies (E_LINE poked used to
// make room with a negative length).
TEST(ExtendAfterPokes, EverySystemVariableGivesWhatTheWholeProgramGives) {
  const auto rom = testing::RomPath("original");
  if (!rom) GTEST_SKIP() << "no original ROM here";
  const Spectrum& booted = *testing::Booted(*rom);
  const Budget budget{SecondsToTStates(1)};
  const auto extended_or_run = [&](Spectrum& spectrum, const std::string& listing) {
    ListingRun run = ExtendListing(spectrum, listing, budget);
    return run.result ? *run.result : *RunListing(spectrum, listing, budget).result;
  };
  for (int address = 23552; address <= 23733; ++address) {
    for (const int value : {0, 128, 255}) {
      const std::string poked = "10 POKE " + std::to_string(address) + "," + std::to_string(value);
      const std::string drawn = poked + ": PLOT 10,10: DRAW 50,50";
      const std::string typed = drawn + "\r\n20 PLOT 100,100";
      Spectrum spectrum = booted;
      RunListing(spectrum, poked, budget);
      extended_or_run(spectrum, drawn);
      const RunResult last = extended_or_run(spectrum, typed);
      Spectrum whole = booted;
      const RunResult reference = *RunListing(whole, typed, budget).result;
      ASSERT_EQ(last.end, reference.end) << typed;
      ASSERT_EQ(last.report.Text(), reference.report.Text()) << typed;
      ASSERT_EQ(last.display, reference.display) << typed;
    }
  }
}

// Where the machine says its areas lie is checked before any room is made
// there: as a run leaves it, the map is in place; each variable put out of
// place is seen, as is a program too big for the room left.
TEST(MemoryMap, IsCheckedBeforeRoomIsMadeInIt) {
  const auto rom = testing::RomPath("original");
  if (!rom) GTEST_SKIP() << "no original ROM here";
  const Spectrum& booted = *testing::Booted(*rom);
  Spectrum spectrum = booted;
  RunListing(spectrum, kSprayed);
  const Machine& ran = spectrum.machine();
  EXPECT_TRUE(MemoryMapInPlace(ran, booted.machine(), 100));
  EXPECT_FALSE(MemoryMapInPlace(ran, booted.machine(), 60'000));
  const std::uint16_t prog = ran.PeekWord(23635), vars = ran.PeekWord(23627),
                      e_line = ran.PeekWord(23641);
  const struct {
    std::uint16_t variable, value;
    const char* what;
  } cases[] = {
      {23641, 0, "E_LINE"},      {23653, 2, "STKEND below the work space"},
      {23635, 0xFFFF, "PROG"},   {23627, static_cast<std::uint16_t>(prog - 1), "VARS"},
      {23631, 0, "CHANS"},       {23633, vars, "CURCHL"},
      {23613, 0, "ERR_SP"},      {23649, 0, "WORKSP"},
      {23730, 0x5D00, "RAMTOP"}, {23643, 0xFFFF, "K_CUR"},
      {23651, 0, "STKBOT"},      {23627, e_line, "VARS at the edit line"},
  };
  for (const auto& c : cases) {
    Machine poked = ran;
    poked.PokeWord(c.variable, c.value);
    EXPECT_FALSE(MemoryMapInPlace(poked, booted.machine(), 0)) << c.what;
  }
}

}  // namespace
}  // namespace spectrum
