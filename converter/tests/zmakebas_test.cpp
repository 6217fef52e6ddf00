// Our tapes against zmakebas's, byte for byte, for what zmakebas gets right.
// Where it does not (DEF FN parameters, a line number on its own, digits in
// names), the unit tests and the Spectrum itself are the reference.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "converter/tests/editor_listings.h"
#include "converter/tests/run_program.h"
#include "converter/tests/test_files.h"

namespace converter::testing {
namespace {

class AgainstZmakebas : public ::testing::Test {
 protected:
  void SetUp() override {
    zmakebas_ = FindOnPath("zmakebas");
    if (zmakebas_.empty()) GTEST_SKIP() << "zmakebas is not installed (Debian package zmakebas)";
  }

  // lintap.dll on the listing as the editor saves it; zmakebas on the same
  // lines with LF ends (it reads CR as part of the line), named and started
  // as ours is.
  void ExpectSameTape(const std::string& name, const std::vector<std::string>& lines) {
    SCOPED_TRACE(name);
    const std::string listing = folder_.File("listing.asc"), ours = folder_.File("listing.tap");
    const std::string plain = folder_.File("listing.bas"), theirs = folder_.File("zmakebas.tap");
    WriteBytes(listing, EditorFile(lines));
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    WriteBytes(plain, text);
    const std::string first = lines.front().substr(0, lines.front().find(' '));

    const ProgramRun lintap = RunProgram({LINTAP_PROGRAM, listing, ours});
    ASSERT_EQ(lintap.status, 0) << lintap.err;
    const ProgramRun zmakebas =
        RunProgram({zmakebas_, "-a", first, "-n", "listing", "-o", theirs, plain});
    ASSERT_EQ(zmakebas.status, 0) << zmakebas.err;
    const std::string our_tape = ReadBytes(ours);
    EXPECT_EQ(our_tape, ReadBytes(theirs));
    tape_ = our_tape;
  }

  std::string zmakebas_;
  TempFolder folder_;
  std::string tape_;
};

TEST_F(AgainstZmakebas, EveryKindOfEditorListing) {
  for (const NamedListing& listing : EditorListings()) ExpectSameTape(listing.name, listing.lines);
}

TEST_F(AgainstZmakebas, EveryKeyword) {
  ExpectSameTape("every keyword", EveryKeywordListing());
  // The data block, after the 21 bytes of the header block and its own
  // length and flag, holds every token from RND (0xA5) to COPY (0xFF) but
  // VAL$ (0xAE).
  std::set<int> tokens;
  for (std::size_t i = 24; i + 1 < tape_.size(); ++i) {
    const auto byte = static_cast<unsigned char>(tape_[i]);
    if (byte >= 0xA5) tokens.insert(byte);
  }
  EXPECT_EQ(tokens.size(), 0xFFu - 0xA5u);
  EXPECT_EQ(tokens.count(0xAE), 0u);
}

// zmakebas 1.2 writes VAL$ as the token of VAL and a "$"; ours is VAL$'s.
TEST_F(AgainstZmakebas, ValStringIsItsOwnToken) {
  const std::string listing = folder_.File("v.asc"), ours = folder_.File("v.tap");
  const std::string plain = folder_.File("v.bas"), theirs = folder_.File("z.tap");
  WriteBytes(listing, "\r\n10 PRINT VAL$ a$\r\n");
  WriteBytes(plain, "10 PRINT VAL$ a$\n");
  ASSERT_EQ(RunProgram({LINTAP_PROGRAM, listing, ours}).status, 0);
  ASSERT_EQ(RunProgram({zmakebas_, "-o", theirs, plain}).status, 0);
  EXPECT_NE(ReadBytes(ours).find("\xF5\xAE"
                                 "a$\r"),
            std::string::npos);
  EXPECT_NE(ReadBytes(theirs).find("\xF5\xB0$a$\r"), std::string::npos);
}

}  // namespace
}  // namespace converter::testing
