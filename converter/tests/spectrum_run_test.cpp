// Our tapes loaded on an emulated 48K Spectrum (zx-run, about 6 s a run):
// the programs must end with report 0 OK.
#include <gtest/gtest.h>

#include <string>

#include "converter/tests/editor_listings.h"
#include "converter/tests/run_program.h"
#include "converter/tests/test_files.h"
#include "test_support/zx_run.h"

namespace converter::testing {
namespace {

class OnASpectrum : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto zx_run = test_support::FindZxRun();
    if (!zx_run) GTEST_SKIP() << "zx-run is not there (../shared/tools/zx-run, PLUMIO_ZX_RUN)";
    zx_run_ = *zx_run;
  }

  // Expects the tape to end with report OK ("0 OK, 90:1"); skips the test
  // where zx-run lacks the tools it needs. A start of the emulator that
  // fails (zx-run's own message, no report) is tried once more.
  void ExpectOK(const std::string& tape) {
    ProgramRun run = RunProgram({zx_run_, tape});
    if (run.status == 1 && (run.out + run.err).rfind("zx-run: ", 0) == 0) {
      run = RunProgram({zx_run_, tape});
    }
    if (run.status == 2) GTEST_SKIP() << "zx-run cannot run: " << run.err;
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(run.out.rfind("0 OK", 0), 0u) << run.out;
  }

  std::string OurTape(const std::vector<std::string>& lines) {
    const std::string listing = folder_.File("prog.asc"), tape = folder_.File("prog.tap");
    WriteBytes(listing, EditorFile(lines));
    const ProgramRun run = RunProgram({LINTAP_PROGRAM, listing, tape});
    EXPECT_EQ(run.status, 0) << run.err;
    return tape;
  }

  std::string zx_run_;
  TempFolder folder_;
};

// Every kind of line the editor writes, numbered on as the editor numbers
// them, with the airbrush subroutine after a jump to the end.
TEST_F(OnASpectrum, EditorProgramRunsToOK) {
  std::vector<std::string> program;
  int number = 10;
  for (const NamedListing& listing : EditorListings()) {
    for (const std::string& line : listing.lines) {
      if (line.rfind("9000 ", 0) == 0) continue;
      program.push_back(std::to_string(number) + line.substr(line.find(' ')));
      number += 10;
    }
  }
  program.push_back("8990 GO TO 9999");
  program.push_back(
      "9000 FOR n=1 TO ds: PLOT x-(INT(ra/2))+INT(RND*ra), "
      "y-(INT(ra/2))+INT(RND*ra): NEXT n: RETURN");
  ExpectOK(OurTape(program));
}

// DEF FN with its parameters' hidden slots, and numbers whose 5-byte forms
// the program computes with: a wrong form makes it STOP.
TEST_F(OnASpectrum, DefFnAndNumbersRunToOK) {
  const std::vector<std::string> program = {
      "10 DEF FN f(x,y)=x*y+1",
      "20 DEF FN s$(a$,n)=a$( TO n)+a$",
      "30 IF FN f(2,3)<>7 THEN STOP",
      "40 IF FN s$(\"abc\",2)<>\"ababc\" THEN STOP",
      "50 IF BIN 00111100<>60 OR 65536<>2^16 OR 12.5+12.5<>25 OR .5*4<>2 THEN STOP",
      "60 IF INT 100000.5<>100000 OR 1e2<>100 OR 1E38/1E37<9.99 THEN STOP",
      "70 LET a12=3: LET b=a12*2: IF b<>6 THEN STOP",
      "80 IF ABS (0.1*10-1)>1e-9 THEN STOP",
      "85 LET q$=\"\"\"ab\"\"\": IF VAL$ q$<>\"ab\" THEN STOP",
      "90 PRINT FN f(1,1); FN s$(\"x\",1)",
  };
  ExpectOK(OurTape(program));
}

}  // namespace
}  // namespace converter::testing
