/*
 * Joins the main and subroutine listings into one program text, with a STOP line between them when
 * there is room for its number. The listings are read line by line for their leading numbers: the
 * lowest subroutine line with statements gives the STOP number, and the main listing's highest
 * number decides whether it fits. The lines themselves are copied as they stand, neither
 * renumbered nor sorted.
 */
#include "output/program_file.h"

#include <algorithm>
#include <climits>
#include <string>

namespace output {

namespace {

constexpr std::string_view kLineBreak = "\r\n";

// One line's number (plain digits after any blanks, saturated far beyond any
// line number) and whether statements follow it; no number: -1.
struct LineStart {
  long long number = -1;
  bool statements = false;
};

// " 9100" gives 9100 without statements, "9000 RETURN" gives 9000 with them, and "REM" gives -1.
LineStart ReadLineStart(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && line[i] == ' ') ++i;
  LineStart start;
  if (i == line.size() || line[i] < '0' || line[i] > '9') return start;
  start.number = 0;
  for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
    // Capping after each digit keeps the product well inside long long, however many digits
    // follow.
    start.number = std::min<long long>(start.number * 10 + (line[i] - '0'), INT_MAX);
  }
  start.statements = line.find_first_not_of(' ', i) != std::string_view::npos;
  return start;
}

// Calls `each` with every line of the text (CR LF, LF and CR end a line).
template <class Each>
void ForEachLine(std::string_view text, const Each& each) {
  std::size_t from = 0;
  // With <=, a text that is empty or ends in a break still yields its last, empty line.
  while (from <= text.size()) {
    const std::size_t end = text.find_first_of("\r\n", from);
    if (end == std::string_view::npos) {
      each(text.substr(from));
      return;
    }
    each(text.substr(from, end - from));
    from = end + (text.compare(end, 2, kLineBreak) == 0 ? 2 : 1);
  }
}

int Saturated(long long number) {
  return static_cast<int>(std::min<long long>(number, INT_MAX));
}

bool StartsWithBreak(std::string_view text) {
  return !text.empty() && (text.front() == '\r' || text.front() == '\n');
}

}  // namespace

int LowestStatementLine(std::string_view listing) {
  long long lowest = -1;
  ForEachLine(listing, [&](std::string_view line) {
    const LineStart start = ReadLineStart(line);
    if (start.statements && (lowest < 0 || start.number < lowest)) lowest = start.number;
  });
  return lowest < 0 ? 0 : Saturated(lowest);
}

int HighestLineNumber(std::string_view listing) {
  long long highest = 0;
  ForEachLine(listing, [&](std::string_view line) {
    highest = std::max(highest, ReadLineStart(line).number);
  });
  return Saturated(highest);
}

WholeProgram ComposeProgram(std::string_view main, std::string_view subroutines) {
  return ComposeProgram(main, subroutines, HighestLineNumber(main));
}

WholeProgram ComposeProgram(std::string_view main, std::string_view subroutines,
                            int main_highest_line) {
  WholeProgram program;
  program.subroutine_start = LowestStatementLine(subroutines);
  if (program.subroutine_start == 0) {
    // A subroutine listing of bare markers or blank lines is left out of the text here.
    program.text = main;
    return program;
  }
  program.text.reserve(main.size() + subroutines.size() + 16);
  program.text = main;
  const int stop_line = program.subroutine_start - 1;
  program.reaches_subroutines = stop_line < 1 || main_highest_line >= stop_line;
  if (!program.reaches_subroutines) {
    program.stop_line = stop_line;
    program.text += kLineBreak;
    program.text += std::to_string(stop_line) + " STOP";
  }
  // A listing that opens with a marker such as " 9100" brings no break of its own and would run on
  // from the line before.
  if (!StartsWithBreak(subroutines)) program.text += kLineBreak;
  program.text += subroutines;
  return program;
}

}  // namespace output
