// The whole program the editor saves and copies: the main listing, then a
// STOP line, then the subroutine listing, so that the program ends before it
// runs into its subroutines and every GO SUB finds its line.
#pragma once

#include <string>
#include <string_view>

namespace output {

struct WholeProgram {
  std::string text;  // CR LF line ends, each line after a line break, as the code boxes hold it
  // The number of the STOP line written before the subroutines (the lowest
  // subroutine line that holds statements, less one); 0 when the subroutine
  // listing holds no such line and the main listing stands alone.
  int stop_line = 0;
  // The main listing already holds a line numbered stop_line or higher: a
  // STOP line there would replace one of its lines, and the subroutines
  // would mix with them. The text then holds both listings as they are,
  // without a STOP line, and the program does not run as drawn.
  bool reaches_subroutines = false;
  int subroutine_start = 0;  // the lowest subroutine line with statements, 0 when none
};

// The lowest line number of the listing's lines that hold statements, 0 when
// it has none (blank lines and lines of a bare number, such as the markers of
// the subroutine start, hold none).
int LowestStatementLine(std::string_view listing);

// The highest line number of the listing, bare numbers included; 0 when it
// has none.
int HighestLineNumber(std::string_view listing);

// The program a save writes for these two code boxes. Without subroutine
// lines it is the main listing alone.
WholeProgram ComposeProgram(std::string_view main, std::string_view subroutines);

// The same when the main listing's highest line number is known already (see
// HighestLineNumber): composing then reads the subroutine listing only.
WholeProgram ComposeProgram(std::string_view main, std::string_view subroutines,
                            int main_highest_line);

}  // namespace output
