/*
 * Checks that opening a saved listing and saving it again gives the same bytes, and that line
 * numbers are read as intended. The round trips build their file with ComposeProgram and
 * ListingFileBytes, so they exercise writing and reading together. The other tests feed literal
 * bytes or code-box texts straight to the functions.
 */
#include "files/listing_reading.h"

#include <gtest/gtest.h>

#include "files/listing_file.h"
#include "files/program_file.h"

namespace input {
namespace {

// What a save writes for these two code boxes.
std::string Saved(const std::string& main, const std::string& subroutines) {
  return output::ListingFileBytes(output::ComposeProgram(main, subroutines).text);
}

TEST(SplitListingFile, GivesBackTheCodeBoxesASaveWrote) {
  struct Case {
    const char* main;
    const char* subroutines;
  };
  const Case cases[] = {
      {"\r\n10 PLOT 1,1\r\n12 LET ra=8: GOSUB 9000", "\r\n9000 FOR n=1 TO ds: NEXT n: RETURN"},
      {"\r\n10 PLOT 1,1", ""},
      {"", "\r\n9000 RETURN"},
      // A STOP line of the user's own before the subroutines stays in Text3.
      {"\r\n10 STOP\r\n20 PRINT \"\xC3\xB1\xC2\xA9\"", "\r\n100 RETURN"},
      // A main listing that reached the subroutines is saved without a STOP.
      {"\r\n10 PLOT 1,1\r\n9500 PLOT 2,2", "\r\n9000 RETURN"},
  };
  for (const Case& c : cases) {
    const std::string file = Saved(c.main, c.subroutines);
    const ReadListingFile read = SplitListingFile(file);
    EXPECT_EQ(read.problem, "");
    // Holds for every case, even where the boxes differ: without a STOP line everything comes back
    // in main, and saving that writes the same file.
    EXPECT_EQ(Saved(read.main, read.subroutines), file) << c.main;
    const bool reaches = std::string(c.main).find("9500") != std::string::npos;
    if (!reaches) {
      EXPECT_EQ(read.main, c.main);
      EXPECT_EQ(read.subroutines, c.subroutines);
    }
  }
}

TEST(SplitListingFile, HandWrittenFilesGoToTheMainListingWhole) {
  // 20 STOP is not one below 30, so it is no split point and stays in the listing.
  EXPECT_EQ(SplitListingFile("10 PLOT 1,1\n20 STOP\n30 DRAW 5,5\n").main,
            "\r\n10 PLOT 1,1\r\n20 STOP\r\n30 DRAW 5,5");
  const ReadListingFile read = SplitListingFile("10 PRINT \xA9\r20 GO SUB 100");
  EXPECT_EQ(read.main, "\r\n10 PRINT \xC2\xA9\r\n20 GO SUB 100");
  EXPECT_EQ(read.subroutines, "");
}

TEST(SplitListingFile, RefusesBinaryFiles) {
  // The explicit length of 15 keeps the NUL and the byte after it; a plain C string would end at
  // the NUL.
  EXPECT_NE(SplitListingFile(std::string("10 PLOT 1,1\r\n\0\x13", 15)).problem, "");
  // 0x89 passes as Latin-1; the 0x1A is what gets this one refused.
  EXPECT_NE(SplitListingFile("\x89PNG\r\n\x1A\n").problem, "");
  EXPECT_EQ(SplitListingFile("10 PRINT \"\tx\"\r\n").problem, "");
}

TEST(LineNumbers, HighestAndTheLineWithStatements) {
  // 30 counts despite its leading blank, while 12.5 is refused for its point and 99 does not start
  // its line.
  const std::string text = "\r\n10 PLOT 1,1\r\n 30 DRAW 2,2\r\n20 RETURN\r\n12.5 X\r\nPLOT 99,1";
  EXPECT_EQ(HighestLineNumber(text), 30);
  EXPECT_EQ(HighestLineNumber("\r\nREM"), std::nullopt);
  EXPECT_EQ(LineWithStatements(text, " RETURN"), 20);
  EXPECT_EQ(LineWithStatements(text, " RETURN: STOP"), std::nullopt);
  // zmakebas's comments and lines continued on the next carry no number.
  const std::string zmakebas = "\r\n# 90\\\r\n10 PRINT \\\r\n100\\\r\n99 RETURN\r\n#80\r\n20 CLS";
  EXPECT_EQ(HighestLineNumber(zmakebas), 20);
  EXPECT_EQ(LineWithStatements(zmakebas, " RETURN"), std::nullopt);
  EXPECT_EQ(HighestLineNumber("\r\n# 90\\\r\n30 CLS"), 30);
}

}  // namespace
}  // namespace input
