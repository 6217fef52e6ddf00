#include "files/program_file.h"

#include <gtest/gtest.h>

namespace output {
namespace {

// The main listing starts each line with its line break, as the code box
// holds it; so does the subroutine listing, except after a start marker.
TEST(WholeProgram, TheStopLineStandsRightBeforeTheFirstSubroutineLine) {
  struct Case {
    const char* main;
    const char* subroutines;
    const char* text;
    int stop_line;
    bool reaches;
  } cases[] = {
      {"\r\n10 PLOT 1,2", "", "\r\n10 PLOT 1,2", 0, false},
      {"\r\n10 PLOT 1,2", "\r\n9000 RETURN", "\r\n10 PLOT 1,2\r\n8999 STOP\r\n9000 RETURN", 8999,
       false},
      {"", "\r\n9000 RETURN", "\r\n8999 STOP\r\n9000 RETURN", 8999, false},
      // A start marker (a bare number) is no subroutine line; the routine
      // after it still is, and the file keeps the marker on its own line.
      {"\r\n10 GO SUB 9000", " 9100\r\n\r\n9000 RETURN",
       "\r\n10 GO SUB 9000\r\n8999 STOP\r\n 9100\r\n\r\n9000 RETURN", 8999, false},
      {"\r\n10 PLOT 1,2", " 9100\r\n", "\r\n10 PLOT 1,2", 0, false},
      // The lowest subroutine line counts, wherever it stands.
      {"\r\n10 CLS", "\r\n9500 RETURN\r\n9000 RETURN",
       "\r\n10 CLS\r\n8999 STOP\r\n9500 RETURN\r\n9000 RETURN", 8999, false},
      // The main listing at the STOP line or beyond: no line of it is
      // replaced, both listings are kept as they are.
      {"\r\n8999 PLOT 1,2", "\r\n9000 RETURN", "\r\n8999 PLOT 1,2\r\n9000 RETURN", 0, true},
      {"\r\n10 PLOT 1,2\r\n9500 CLS", "\r\n9000 RETURN",
       "\r\n10 PLOT 1,2\r\n9500 CLS\r\n9000 RETURN", 0, true},
  };
  for (const Case& c : cases) {
    const WholeProgram program = ComposeProgram(c.main, c.subroutines);
    EXPECT_EQ(program.text, c.text) << c.main << " | " << c.subroutines;
    EXPECT_EQ(program.stop_line, c.stop_line) << c.main << " | " << c.subroutines;
    EXPECT_EQ(program.reaches_subroutines, c.reaches) << c.main << " | " << c.subroutines;
  }
}

}  // namespace
}  // namespace output
