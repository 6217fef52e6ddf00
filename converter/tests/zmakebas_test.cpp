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
  // The tapes start at the first line with a number.
  void ExpectSameTape(const std::string& name, const std::vector<std::string>& lines) {
    SCOPED_TRACE(name);
    const std::string listing = folder_.File("listing.asc"), ours = folder_.File("listing.tap");
    const std::string plain = folder_.File("listing.bas"), theirs = folder_.File("zmakebas.tap");
    WriteBytes(listing, EditorFile(lines));
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    WriteBytes(plain, text);
    std::string first;
    for (const std::string& line : lines) {
      const std::size_t digits = line.find_first_not_of("0123456789");
      if (digits > 0 && digits != std::string::npos && line[digits] == ' ' && first.empty()) {
        first = line.substr(0, digits);
      }
    }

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

// Listings in zmakebas's own syntax, as type-ins are written: its escapes
// in strings, after REM and outside strings, comment lines, lines
// continued on the next. zmakebas is not followed where it is wrong: it
// reads a keyword's letters after a backslash outside strings as the
// keyword (\at: AT), lets \" end a string for its keywords but not for its
// blanks, drops tabs from strings, and takes Latin-1's pound and copyright
// signs for the UDG T and POINT; the unit tests cover those.
TEST_F(AgainstZmakebas, ItsEscapesCommentsAndContinuedLines) {
  const std::vector<NamedListing> listings = {
      {"UDGs",
       {R"(10 PRINT "\a\b\c\d\e\f\g\h\i\j\k\l\m\n\o\p\q\r\s\t\u")",
        R"(20 PRINT AT 3,4;"\A\B\U";\a;\T: LET a$="\c\d")"}},
      {"block graphics",
       {R"(10 PRINT "\  \ '\' \''\ .\ :\'.\':\. \.'\: \:'\..\.:\:.\::")",
        R"(20 PRINT \::;\ .;\'';\  ;"x")", R"(30 REM \:'\.. \::)"}},
      {"copyright, backslash and at", {R"(10 REM \* 1983 \\ \@ me)", R"(20 PRINT "\*\\\@";\*)"}},
      {"character codes",
       {R"(10 PRINT "\{16}\{2}RED\{0x10}\{0X04}\{020}GREEN")",
        R"(20 PRINT "\{ 65}\{+66}\{67x}\{}")", R"(30 PRINT \{65};\{0x42}: REM \{144}\{255})"}},
      {"unknown escapes", {R"(10 PRINT "\v\1\z\!")"}},
      {"comments and continued lines",
       {"# The race, 1983", "10 PRINT AT 10,10;\\", "  \"\\a\\b\"", "#not a comment\\",
        "20 REM the \\", "#end", "", "30 GO TO \\", "10"}},
      {"other Latin-1 bytes", {"10 REM A\xF1o \xE9 \x80\x90\xFF", "20 PRINT \"`5 \xE1\""}},
  };
  for (const NamedListing& listing : listings) ExpectSameTape(listing.name, listing.lines);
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
