/*
 * Joins the two code boxes into the one text that is saved. The shorter ComposeProgram measures
 * both listings and passes the result to the other, which decides from the measured sizes alone
 * whether a STOP line goes between them.
 */
#include "files/program_file.h"

namespace output {

namespace {

constexpr std::string_view kLineBreak = "\r\n";

bool StartsWithBreak(std::string_view text) {
  return !text.empty() && (text.front() == '\r' || text.front() == '\n');
}

}  // namespace

WholeProgram ComposeProgram(std::string_view main, std::string_view subroutines,
                            const converter::SavedProgramSize& size) {
  WholeProgram program;
  program.text.reserve(main.size() + subroutines.size() + 16);
  program.text = main;
  // No subroutine lines: the main listing goes out alone, and a bare marker such as " 9100" in the
  // other box is dropped.
  if (size.stop_line == 0 && !size.main_reaches_subroutines) return program;
  // Set in the overlapping case too, where program.stop_line stays 0 because no STOP line is
  // written.
  program.subroutine_start = size.stop_line + 1;
  program.reaches_subroutines = size.main_reaches_subroutines;
  if (!program.reaches_subroutines) {
    program.stop_line = size.stop_line;
    program.text += kLineBreak;
    program.text += std::to_string(size.stop_line) + " STOP";
  }
  // The subroutine listing may start with a marker line of its own.
  if (!StartsWithBreak(subroutines)) program.text += kLineBreak;
  program.text += subroutines;
  return program;
}

WholeProgram ComposeProgram(std::string_view main, std::string_view subroutines) {
  converter::ProgramMeasure main_measure, subroutine_measure;
  main_measure.Reset(main);
  subroutine_measure.Reset(subroutines);
  return ComposeProgram(main, subroutines,
                        converter::MeasureSavedProgram(main_measure, subroutine_measure));
}

}  // namespace output
