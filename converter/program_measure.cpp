#include "converter/program_measure.h"

namespace converter {

namespace {

// "N STOP": number, length, the STOP token, CR.
constexpr std::size_t kStopLineBytes = 6;

}  // namespace

ProgramMeasure::ProgramMeasure(std::size_t memory) : memory_(memory), lines_(memory, false) {}

void ProgramMeasure::Reset(std::string_view text) {
  lines_ = ListingLines(memory_, false);
  last_taken_.reset();
  last_line_.clear();
  after_cr_ = false;
  problem_changes_ = 0;
  size_.problem = {};
  Append(text);
  Summarise();
}

void ProgramMeasure::Append(std::string_view text) {
  if (text.empty()) return;
  if (last_taken_) {
    lines_.Restore(*last_taken_);
    last_taken_.reset();
  }
  std::size_t i = 0;
  if (after_cr_) {
    after_cr_ = false;
    if (text[0] == '\n') i = 1;
  }
  while (i < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", i);
    if (end == std::string_view::npos) {
      last_line_.append(text.substr(i));
      break;
    }
    if (last_line_.empty()) {
      lines_.Take(text.substr(i, end - i));
    } else {
      last_line_.append(text.substr(i, end - i));
      lines_.Take(last_line_);
      last_line_.clear();
    }
    i = end + 1;
    if (text[end] == '\r') {
      if (i == text.size()) {
        after_cr_ = true;
      } else if (text[i] == '\n') {
        ++i;
      }
    }
  }
  // The last line, which may still grow, and a line it or the one before
  // continues are taken as the text's end, until the next piece comes.
  if (!last_line_.empty() || lines_.continuing()) last_taken_ = lines_.TakeLast(last_line_);
  Summarise();
}

void ProgramMeasure::Summarise() {
  size_.bytes = lines_.bytes();
  size_.lines = lines_.lines();
  size_.lowest_line = lines_.lowest_line();
  size_.highest_line = lines_.highest_line();
  // A problem's message is copied only when the problem changed.
  if (lines_.problem_changes() != problem_changes_) {
    size_.problem = lines_.problem();
    problem_changes_ = lines_.problem_changes();
  } else if (size_.problem.kind == ProblemKind::kTooBig) {
    size_.problem.program_bytes = lines_.peak_bytes();
  }
}

SavedProgramSize MeasureSavedProgram(const ProgramMeasure& main,
                                     const ProgramMeasure& subroutines) {
  const ProgramSize& m = main.Size();
  const ProgramSize& s = subroutines.Size();
  SavedProgramSize saved;
  if (s.lines == 0) {
    saved.bytes = m.bytes;
    return saved;
  }
  saved.stop_line = s.lowest_line - 1;
  saved.main_reaches_subroutines =
      saved.stop_line < 1 || main.lines_.highest_numbered() >= saved.stop_line;
  // Each number the subroutines carry (a deleting line included) is theirs.
  saved.bytes = m.bytes + s.bytes;
  const ListingLines& sub = subroutines.lines_;
  for (int number = sub.lowest_numbered(); number != 0 && number <= sub.highest_numbered();
       ++number) {
    if (sub.LineBytes(number)) saved.bytes -= main.lines_.LineBytes(number).value_or(0);
  }
  // The STOP line stands below every main line, and a subroutine line of its
  // number deletes it.
  if (!saved.main_reaches_subroutines && !sub.LineBytes(saved.stop_line)) {
    saved.bytes += kStopLineBytes;
  }
  return saved;
}

}  // namespace converter
