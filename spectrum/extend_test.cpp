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

}  // namespace
}  // namespace spectrum
