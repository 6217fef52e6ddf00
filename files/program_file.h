// The whole program the editor saves and copies: the main listing, then a
// STOP line, then the subroutine listing, so that the program ends before it
// runs into its subroutines and every GO SUB finds its line.
#pragma once

#include <string>
#include <string_view>

#include "converter/program_measure.h"

namespace output {

struct WholeProgram {
  std::string text;  // CR LF line ends, each line after a line break, as the code boxes hold it
  // The number of the STOP line written before the subroutines (one below
  // their lowest line); 0 when the subroutine listing has no lines and the
  // main listing stands alone.
  int stop_line = 0;
  // The main listing already holds a line numbered as the STOP line or
  // higher: a STOP line would replace one of its lines, and the subroutines
  // would mix with them. The text then holds both listings as they are,
  // without a STOP line, and the program does not run as drawn.
  bool reaches_subroutines = false;
  int subroutine_start = 0;  // the subroutines' lowest line, 0 when they have none
};

// The program a save writes for these two code boxes, as `size` measured
// them (converter::MeasureSavedProgram of their measures).
WholeProgram ComposeProgram(std::string_view main, std::string_view subroutines,
                            const converter::SavedProgramSize& size);

// The same, measuring both listings first.
WholeProgram ComposeProgram(std::string_view main, std::string_view subroutines);

}  // namespace output
