// The command under input that is no listing, or only part of one: each
// ends in a sound tape (exit status 0) or a message and no tape (exit
// status 1, an older tape as it was), never in a crash, a hang or a part
// of a tape.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <sstream>

#include "converter/command.h"
#include "converter/tests/editor_listings.h"
#include "converter/tests/tape_check.h"
#include "converter/tests/test_files.h"

namespace converter::testing {
namespace {

constexpr std::string_view kOlderTape = "an older tape";

struct Outcome {
  int status;
  std::string err;
  TapeContents tape;  // of the tape file after a conversion
};

// The command on the listing file, an older tape beside it or none, and
// what must hold whatever the listing is.
Outcome ConvertFile(const TempFolder& folder, const std::string& listing, bool older) {
  const std::string tape = folder.File("in.tap");
  std::remove(tape.c_str());
  if (older) WriteBytes(tape, kOlderTape);
  std::ostringstream out, err;
  const int status = RunLintap({listing, tape}, out, err);
  EXPECT_EQ(out.str(), "");
  Outcome outcome{status, err.str(), {}};
  if (status == 0) {
    EXPECT_EQ(outcome.err, "");
    outcome.tape = CheckTape(ReadBytes(tape));
    EXPECT_EQ(outcome.tape.problem, "");
  } else {
    EXPECT_EQ(status, 1);
    EXPECT_EQ(outcome.err.rfind("lintap.dll: ", 0), 0u) << outcome.err;
    EXPECT_EQ(outcome.err.back(), '\n');
    EXPECT_EQ(ReadBytes(tape), older ? kOlderTape : "");
    EXPECT_EQ(Exists(tape), older);
  }
  const bool listing_here = listing.rfind(folder.path(), 0) == 0;
  EXPECT_EQ(folder.Names().size(), (listing_here ? 1u : 0u) + (older || status == 0 ? 1u : 0u))
      << "a file left behind";
  return outcome;
}

Outcome ConvertBytes(const TempFolder& folder, std::string_view bytes, bool older = false) {
  WriteBytes(folder.File("in.asc"), bytes);
  return ConvertFile(folder, folder.File("in.asc"), older);
}

// A conversion in the process: a sound tape or a problem, never both.
bool Converts(std::string_view listing) {
  const Conversion conversion = ConvertListing(listing, "cut       ");
  if (!conversion.problem.message.empty()) {
    EXPECT_EQ(conversion.tape, "");
    return false;
  }
  EXPECT_EQ(CheckTape(conversion.tape).problem, "");
  return true;
}

// Cut anywhere (inside a keyword, a number, a string, a CR LF): once the
// first line is whole the rest converts; before its statements start there
// is no program.
TEST(BadInput, EditorListingsCutAnywhere) {
  std::vector<NamedListing> listings = EditorListings();
  listings.push_back({"every keyword", EveryKeywordListing()});
  for (const NamedListing& named : listings) {
    SCOPED_TRACE(named.name);
    const std::string listing = EditorFile(named.lines);
    const std::size_t first_line_end = listing.find("\r\n", 2) + 2;
    const std::size_t statements = 2 + named.lines.front().find(' ') + 1;
    for (std::size_t cut = 0; cut <= listing.size(); ++cut) {
      const bool converts = Converts(std::string_view(listing).substr(0, cut));
      if (cut >= first_line_end || cut <= statements) {
        EXPECT_EQ(converts, cut >= first_line_end) << "cut at " << cut;
      }
    }
  }
  TempFolder folder;
  const std::string listing = EditorFile(EveryKeywordListing());
  EXPECT_EQ(ConvertBytes(folder, listing.substr(0, listing.size() / 2)).status, 0);
}

TEST(BadInput, BinaryBytes) {
  std::mt19937 random(11);
  for (int i = 0; i < 200; ++i) {
    std::string bytes(random() % 2000, '\0');
    for (char& b : bytes) b = static_cast<char>(random());
    Converts(bytes);
  }

  TempFolder folder;
  const std::string tape = ConvertListing("10 CLS\r\n", "prog      ").tape;
  const struct {
    std::string bytes;
    const char* message;
  } cases[] = {
      // Its autostart, 10, is a line feed.
      {tape, ":1: \"\\x13\\x00\\x00\\x00prog      \\x06\\x00\" has no line number"},
      {"\x89PNG\r\n\x1A\n\0\0\0\rIHDR", ":1: \"\\x89PNG\" has no line number"},
      {std::string("10 CLS\r\n20 REM \0\r\n", 18),
       ":2: line 20: it holds the control character 0x00"},
  };
  for (const auto& c : cases) {
    const Outcome outcome = ConvertBytes(folder, c.bytes, true);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
  }
}

TEST(BadInput, EmptyAndCrOnly) {
  TempFolder folder;
  for (const char* bytes : {"", "\r", "\r\r\r\r", "\r\n\r\n", "\n\r"}) {
    const Outcome outcome = ConvertBytes(folder, bytes);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.err.find(": the listing has no numbered lines"), std::string::npos);
  }
  // Old Macintosh line ends: the same tape as with the editor's.
  const std::vector<std::string> lines = EditorListings().front().lines;
  std::string cr_only;
  for (const std::string& line : lines) cr_only += "\r" + line;
  const Outcome outcome = ConvertBytes(folder, cr_only);
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(ReadBytes(folder.File("in.tap")), ConvertListing(EditorFile(lines), "in").tape);
}

TEST(BadInput, FiftyMegabytes) {
  constexpr std::size_t kSize = 50'000'000;
  TempFolder folder;
  // Long remarks typed over the same 20 line numbers again and again: a
  // program to load.
  std::string retyped;
  retyped.reserve(kSize + 2000);
  for (int n = 0; retyped.size() < kSize; ++n) {
    retyped += std::to_string(n % 20 + 1) + " REM " + std::string(1000, 'a' + n % 26) + "\r\n";
  }
  const Outcome outcome = ConvertBytes(folder, retyped, true);
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(outcome.tape.line_numbers.size(), 20u);

  std::string expression = "10 PRINT 1";
  while (expression.size() < kSize) expression += "+1";
  // One line of bytes: all but CR and LF.
  std::string binary(kSize, '\0');
  std::minstd_rand random(50);
  for (char& b : binary) {
    b = static_cast<char>(random() >> 8);
    if (b == '\r' || b == '\n') b = 'x';
  }
  binary.replace(0, 2, "1 ");
  const struct {
    std::string bytes;
    const char* message;
  } cases[] = {
      {"10 REM " + std::string(kSize, 'x'), ":1: line 10 does not fit"},
      {expression, ":1: line 10 does not fit"},
      {binary, ":1: line 1: it holds the control character"},
  };
  for (const auto& c : cases) {
    const Outcome failed = ConvertBytes(folder, c.bytes, true);
    EXPECT_EQ(failed.status, 1);
    EXPECT_NE(failed.err.find(c.message), std::string::npos) << failed.err.substr(0, 200);
  }
}

// A device that never ends and a file far beyond any listing: refused at
// once, neither read.
TEST(BadInput, EndlessOrHugeFile) {
  TempFolder folder;
  const Outcome endless = ConvertFile(folder, "/dev/zero", true);
  EXPECT_EQ(endless.status, 1);
  EXPECT_EQ(endless.err, "lintap.dll: cannot read /dev/zero: it is a device, not a plain file\n");
  const std::string huge = folder.File("huge.asc");
  WriteBytes(huge, "10 CLS\r\n");
  ASSERT_EQ(truncate(huge.c_str(), static_cast<off_t>(kLongestListing) * 16), 0);
  const Outcome refused = ConvertFile(folder, huge, true);
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, "lintap.dll: cannot read " + huge + ": it holds more than " +
                             std::to_string(kLongestListing) +
                             " bytes, far more than a listing of a Spectrum program\n");
}

}  // namespace
}  // namespace converter::testing
