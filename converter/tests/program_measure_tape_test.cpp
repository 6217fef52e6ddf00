// The size the editor shows against the length in the header of the tape
// lintap.dll writes for the same text.
#include <gtest/gtest.h>

#include <string>

#include "converter/program_measure.h"
#include "converter/tests/editor_listings.h"
#include "converter/tests/run_program.h"
#include "converter/tests/test_files.h"

namespace converter::testing {
namespace {

// The program's length in the header block: after the block's length, its
// flag, the type and the 10-character name.
std::size_t HeaderLength(const std::string& tape) {
  EXPECT_GE(tape.size(), 16u);
  if (tape.size() < 16) return 0;
  return static_cast<unsigned char>(tape[14]) | static_cast<unsigned char>(tape[15]) << 8;
}

std::size_t TapeHeaderLength(const TempFolder& folder, const std::string& listing) {
  WriteBytes(folder.File("p.asc"), listing);
  const ProgramRun run = RunProgram({LINTAP_PROGRAM, folder.File("p.asc"), folder.File("p.tap")});
  EXPECT_EQ(run.status, 0) << run.err;
  return HeaderLength(ReadBytes(folder.File("p.tap")));
}

TEST(ProgramMeasureOnTape, TheHeaderCarriesTheMeasuredLength) {
  std::vector<NamedListing> listings = EditorListings();
  listings.push_back({"every keyword", EveryKeywordListing()});
  TempFolder folder;
  for (const NamedListing& named : listings) {
    SCOPED_TRACE(named.name);
    // Line by line, as the editor writes them.
    ProgramMeasure measure;
    for (const std::string& line : named.lines) measure.Append("\r\n" + line);
    measure.Append("\r\n");
    EXPECT_EQ(TapeHeaderLength(folder, EditorFile(named.lines)), measure.Size().bytes);
  }
}

TEST(ProgramMeasureOnTape, TheSavedProgramWithItsSubroutine) {
  const std::string main = "\r\n10 PLOT 1,2: DRAW 3,4\r\n20 LET ra=10: LET x=9: GOSUB 9000";
  const std::string spray = "\r\n9000 FOR n=1 TO 9: PLOT x,n: NEXT n: RETURN";
  ProgramMeasure m, s;
  m.Append(main);
  s.Append(spray);
  const SavedProgramSize saved = MeasureSavedProgram(m, s);
  ASSERT_EQ(saved.stop_line, 8999);
  TempFolder folder;
  EXPECT_EQ(TapeHeaderLength(folder, main + "\r\n8999 STOP" + spray + "\r\n"), saved.bytes);
}

}  // namespace
}  // namespace converter::testing
