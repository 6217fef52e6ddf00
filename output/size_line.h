// The status area's line about the program's size: how many bytes the saved
// program takes and how many a 48K Spectrum has left, or why it will not
// run as drawn.
#pragma once

#include <string>

#include "converter/program_measure.h"

namespace output {

struct SizeLine {
  std::string text;
  bool warning = false;  // shown in red
};

// "Programa: 12.345 bytes · libres 29.131" (in the language in use), or the
// figure with the first
// thing that keeps the program from running as drawn: it does not fit, a
// line number passes 9999 or is no line number, a line the converter
// cannot read, the main listing reaching the subroutines.
SizeLine ProgramSizeLine(const converter::ProgramSize& main,
                         const converter::ProgramSize& subroutines,
                         const converter::SavedProgramSize& saved);

}  // namespace output
