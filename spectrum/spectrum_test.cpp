// Programs run on the embedded Spectrum, on each ROM where it is present:
// their reports, the hardware they rely on, the budget that ends any run,
// programs too big, tapes, and copies running apart.
#include "spectrum/spectrum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "converter/command.h"
#include "converter/listing_reader.h"
#include "spectrum/display.h"
#include "spectrum/listing_run.h"
#include "spectrum/test_roms.h"

namespace spectrum {
namespace {

converter::Program Read(const std::string& listing) {
  const converter::ReadResult read = converter::ReadListing(listing);
  EXPECT_EQ(read.problem.message, "") << listing;
  return read.program;
}

RunResult RunText(Spectrum& spectrum, const std::string& listing, double seconds = 60) {
  const converter::Program program = Read(listing);
  return spectrum.Run(program.bytes, program.first_line, {SecondsToTStates(seconds)});
}

class OnEachRom : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    const auto path = testing::RomPath(GetParam());
    if (!path) GTEST_SKIP() << "no " << GetParam() << " ROM here";
    const Spectrum* booted = testing::Booted(*path);
    ASSERT_NE(booted, nullptr) << *path;
    spectrum_ = std::make_unique<Spectrum>(*booted);
  }
  std::unique_ptr<Spectrum> spectrum_;
};

INSTANTIATE_TEST_SUITE_P(Roms, OnEachRom, ::testing::Values("original", "opense"));

TEST_P(OnEachRom, BootsIntoBasicAndNamesItsRom) {
  EXPECT_EQ(spectrum_->rom().kind,
            GetParam() == "original" ? RomKind::kOriginal : RomKind::kOpenSe);
  // The original tests all 48K of RAM first; both take a moment of
  // Spectrum time, not seconds.
  EXPECT_GT(spectrum_->BootTStates(), SecondsToTStates(0.1));
  EXPECT_LT(spectrum_->BootTStates(), SecondsToTStates(3));
}

// The report reads as the 48K prints it on either ROM, from its code, line
// and statement.
TEST_P(OnEachRom, ReportsAsThe48KPrintsThem) {
  const struct {
    std::string listing;
    std::string report;
  } cases[] = {
      {"10 PLOT 0,0: DRAW 100,100\r\n20 CIRCLE 128,88,40: PLOT 1,1", "0 OK, 20:2"},
      {"10 PLOT 1,1\r\n20 STOP\r\n30 PLOT 2,2", "9 STOP statement, 20:1"},
      {"10 PLOT 1,1: PLOT 300,1", "B Integer out of range, 10:2"},
      {"10 GO SUB 100\r\n100 RETURN", "7 RETURN without GOSUB, 100:1"},
      {"10 DIM a(10): PRINT a(11)", "3 Subscript wrong, 10:2"},
      {"10 PRINT x", "2 Variable not found, 10:1"},
  };
  for (const auto& c : cases) {
    const RunResult result = RunText(*spectrum_, c.listing);
    EXPECT_EQ(result.end, RunResult::End::kReport) << c.listing;
    EXPECT_EQ(result.report.Text(), c.report) << c.listing;
  }
}

// The border through port 254, the 50 Hz interrupt that PAUSE counts, a
// ROM that POKE cannot change, and RND's seed as at power-on.
TEST_P(OnEachRom, RunsOnTheSpectrumsHardware) {
  const RunResult result = RunText(*spectrum_,
                                   "10 BORDER 2: PAUSE 100: POKE 0,99: IF PEEK 0=99 THEN STOP\r\n"
                                   "20 IF INT (RND*65536+.5)<>74 THEN STOP");
  EXPECT_EQ(result.report.Text(), "0 OK, 20:1");
  EXPECT_EQ(result.border, 2);
  EXPECT_GT(result.Seconds(), 2.0);
  EXPECT_LT(result.Seconds(), 2.2);
}

// A listing that waits for a key or loops forever ends at its budget, with
// the Spectrum time it ran; the Spectrum then runs the next program.
TEST_P(OnEachRom, StopsAtTheBudget) {
  for (const std::string listing : {"10 PAUSE 0", "10 INPUT a", "10 GO TO 10"}) {
    const RunResult stopped = RunText(*spectrum_, listing, 2);
    EXPECT_EQ(stopped.end, RunResult::End::kStopped) << listing;
    EXPECT_GE(stopped.Seconds(), 2.0) << listing;
    EXPECT_LT(stopped.Seconds(), 2.1) << listing;
    EXPECT_EQ(RunText(*spectrum_, "10 STOP").report.Text(), "9 STOP statement, 10:1");
  }
}

// The ROM waiting for a key where the program asked for none (the upper
// screen full, SAVE's tape message) ends the run with what the lower screen
// asks and the line that waits; a program that resets the machine ends with
// the start screen, and no program left.
TEST(OriginalRom, ReportsKeyWaitsAndResets) {
  const auto path = testing::RomPath("original");
  if (!path) GTEST_SKIP() << "no original ROM here";
  const struct {
    std::string listing;
    RunResult::End end;
    std::string prompt;
    int line = 0;
  } cases[] = {
      {"10 CLS: FOR i=1 TO 100: PRINT i: NEXT i", RunResult::End::kKeyWait, "scroll?", 10},
      {"10 PLOT 1,1\r\n20 SAVE \"x\"", RunResult::End::kKeyWait, "Start tape, then press any key.",
       20},
      {"10 PLOT 1,1: NEW", RunResult::End::kReset, ""},
      {"10 RANDOMIZE USR 0", RunResult::End::kReset, ""},
      {"10 LET a=USR 0", RunResult::End::kReset, ""},
  };
  for (const auto& c : cases) {
    Spectrum spectrum = *testing::Booted(*path);
    const RunResult result = RunText(spectrum, c.listing, 10);
    EXPECT_EQ(result.end, c.end) << c.listing;
    EXPECT_EQ(result.prompt, c.prompt) << c.listing;
    if (c.end == RunResult::End::kKeyWait) {
      EXPECT_EQ(result.report.line, c.line) << c.listing;
    }
    if (c.end == RunResult::End::kReset) {
      EXPECT_EQ(spectrum.Program(), "") << c.listing;
      const auto start = testing::Booted(*path)->machine().Memory().subspan(kRomBytes);
      EXPECT_TRUE(std::equal(result.display.begin(), result.display.end(), start.begin()))
          << c.listing;
    }
  }
}

TEST_P(OnEachRom, ACancelledRunEndsWithinAFrame) {
  const std::atomic<bool> cancel = true;
  const converter::Program program = Read("10 GO TO 10");
  const RunResult result =
      spectrum_->Run(program.bytes, program.first_line, {SecondsToTStates(60), &cancel});
  EXPECT_EQ(result.end, RunResult::End::kCancelled);
  EXPECT_LT(result.Seconds(), 0.1);
}

// The ROM's LOAD takes the program and prints the loader's line; a
// program that does not clear the screen leaves it on the top row.
TEST_P(OnEachRom, LoadsATapeAsItsBytes) {
  const std::string listing = "10 PLOT 0,0: DRAW 255,175\r\n20 PRINT AT 5,0;\"X\"";
  const converter::Conversion tape = converter::ConvertListing(listing, "dibujo");
  ASSERT_EQ(tape.problem.message, "");
  const RunResult from_tape = spectrum_->RunTape(tape.tape);
  const converter::Program program = Read(listing);
  const RunResult from_bytes = spectrum_->Run(program.bytes, 10, {}, "dibujo");
  EXPECT_EQ(from_tape.report.Text(), "0 OK, 20:1");
  EXPECT_EQ(from_bytes.report, from_tape.report);
  EXPECT_EQ(from_bytes.display, from_tape.display);
  EXPECT_EQ(spectrum_->Program(), program.bytes);
  // Something is printed on the first character row.
  EXPECT_TRUE(std::any_of(from_tape.display.begin(), from_tape.display.begin() + 32,
                          [](std::uint8_t byte) { return byte != 0; }));
}

// A program of `bytes` bytes (at least 5) of REM lines.
std::string RemProgram(std::size_t bytes) {
  std::string program;
  for (int number = 1; program.size() < bytes; ++number) {
    const std::size_t left = bytes - program.size();
    // Each line 5 to 204 bytes, none left shorter than a line.
    const std::size_t size = left <= 204 ? left : std::min<std::size_t>(204, left - 5);
    const std::size_t text = size - 4;  // the REM, its letters and the ENTER
    program += static_cast<char>(number >> 8);
    program += static_cast<char>(number & 0xFF);
    program += static_cast<char>(text & 0xFF);
    program += static_cast<char>(text >> 8);
    if (text > 1) program += '\xEA' + std::string(text - 2, 'x');
    program += '\r';
  }
  return program;
}

// The longest program a 48K Spectrum loads from tape, and one byte more.
TEST(OriginalRom, LoadsProgramsUpToItsMemory) {
  const auto path = testing::OriginalRomPath();
  if (!path) GTEST_SKIP() << "no original ROM here";
  Spectrum spectrum = *testing::Booted(*path);
  const std::string longest = RemProgram(converter::kLongestProgram);
  ASSERT_EQ(longest.size(), converter::kLongestProgram);
  EXPECT_EQ(spectrum.Run(longest, 1).report.code, 0);
  EXPECT_EQ(spectrum.Program(), longest);
  EXPECT_EQ(spectrum.Run(RemProgram(converter::kLongestProgram + 1), 1).report.Text(),
            "4 Out of memory, 0:1");
  const RunResult beyond_a_tape = spectrum.Run(RemProgram(70'000), 1);
  EXPECT_EQ(beyond_a_tape.report.Text(), "4 Out of memory, 0:1");
  EXPECT_EQ(beyond_a_tape.tstates, 0);
}

// Copies of a booted Spectrum run in threads of their own as they run one
// after the other.
TEST(Copies, RunApartInThreads) {
  const auto path =
      testing::OpenSeRomPath() ? testing::OpenSeRomPath() : testing::OriginalRomPath();
  if (!path) GTEST_SKIP() << "no ROM here";
  const Spectrum& booted = *testing::Booted(*path);
  const std::vector<std::string> listings = {
      "10 FOR i=1 TO 200: PLOT RND*255,RND*175: NEXT i",
      "10 CIRCLE 100,100,50: CIRCLE 150,60,40",
      "10 FOR y=0 TO 80: PLOT 0,y: DRAW 200,0: NEXT y",
  };
  std::vector<RunResult> apart(listings.size()), together(listings.size());
  for (std::size_t i = 0; i < listings.size(); ++i) {
    Spectrum spectrum = booted;
    apart[i] = RunText(spectrum, listings[i]);
  }
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < listings.size(); ++i) {
    threads.emplace_back([&, i] {
      Spectrum spectrum = booted;
      together[i] = RunText(spectrum, listings[i]);
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (std::size_t i = 0; i < listings.size(); ++i) {
    EXPECT_EQ(together[i].report, apart[i].report) << listings[i];
    EXPECT_EQ(together[i].display, apart[i].display) << listings[i];
  }
}

// The free ROM and the original set the same pixels for RND's dots, a
// CIRCLE and a DRAW (in the drawing area: the lower rows hold each ROM's
// own report).
TEST(BothRoms, SetTheSamePixels) {
  const auto original = testing::OriginalRomPath(), opense = testing::OpenSeRomPath();
  if (!original || !opense) GTEST_SKIP() << "needs both ROMs";
  const std::string listing =
      "10 CLS: FOR i=1 TO 300: PLOT RND*255,RND*175: NEXT i\r\n"
      "20 CIRCLE 128,88,60\r\n30 PLOT 0,0: DRAW 255,175: DRAW -100,-50";
  Spectrum on_original = *testing::Booted(*original), on_opense = *testing::Booted(*opense);
  const RunResult a = RunText(on_original, listing), b = RunText(on_opense, listing);
  ASSERT_EQ(a.report.Text(), "0 OK, 30:3");
  EXPECT_EQ(b.report, a.report);
  const auto pixels = [](const RunResult& r) {
    std::vector<bool> set;
    for (int y = 0; y < 176; ++y) {
      for (int x = 0; x < 256; ++x) {
        set.push_back((r.display[BitmapOffset(x & ~7, y)] & (0x80 >> (x & 7))) != 0);
      }
    }
    return set;
  };
  const std::vector<bool> drawn = pixels(a);
  EXPECT_EQ(drawn, pixels(b));
  EXPECT_GT(std::count(drawn.begin(), drawn.end(), true), 500);
}

TEST(Listings, AListingTheConverterRefusesIsNotRun) {
  const auto path =
      testing::OpenSeRomPath() ? testing::OpenSeRomPath() : testing::OriginalRomPath();
  if (!path) GTEST_SKIP() << "no ROM here";
  Spectrum spectrum = *testing::Booted(*path);
  const ListingRun refused = RunListing(spectrum, "10 PLOT 1,1\r\n20 PLOT 2,2: \x01");
  EXPECT_EQ(refused.problem.kind, converter::ProblemKind::kBadStatement);
  EXPECT_EQ(refused.problem.line_number, 20);
  EXPECT_FALSE(refused.result);
  const ListingRun run = RunListing(spectrum, "10 PLOT 1,1\r\n20 PLOT 2,2");
  ASSERT_TRUE(run.result);
  EXPECT_EQ(run.result->report.Text(), "0 OK, 20:1");
}

}  // namespace
}  // namespace spectrum
