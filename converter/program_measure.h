// The size of a program while its listing grows at its end, as the editor
// shows it after every stroke: the figures ReadListing would give, kept up
// to date at the cost of what is added.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "converter/listing_lines.h"
#include "converter/listing_reader.h"

namespace converter {

struct ProgramSize {
  // Without a problem: the length of the program ReadListing makes of the
  // text (its Program::bytes, the length a tape's header carries), its
  // lines and its lowest and highest line numbers (0 when it has none).
  // With one: the same of the program that every line without a fault
  // makes in a memory without bound, as a Spectrum refuses a faulty line
  // and keeps the others; ReadListing gives no program then.
  std::size_t bytes = 0;
  std::size_t lines = 0;
  int lowest_line = 0;
  int highest_line = 0;
  // What ReadListing reports for the text (kind kNone: nothing).
  Problem problem;
};

// The program the save writes: the main listing; then, when the subroutines
// have lines, a line "N STOP" with N one below their lowest line, unless the
// main listing reaches N; then the subroutines. Each part begins on a line
// of its own.
struct SavedProgramSize {
  // The length of the program ReadListing makes of that text, measured as
  // ProgramSize::bytes is (with a problem in either listing: of their lines
  // without a fault). Mostly main's bytes + 6 (the STOP line) + the
  // subroutines' bytes; but exactly as typing the parts in in that order
  // makes it: where the numbers overlap, a subroutine line replaces or
  // deletes the main line of its number.
  std::size_t bytes = 0;
  // N; 0 when the subroutines have no lines.
  int stop_line = 0;
  // There is no STOP line: the main listing holds a line numbered N or
  // more (a number on its own included), or N is 0 (the subroutines start
  // at line 1). The program then runs on into its subroutines.
  bool main_reaches_subroutines = false;
};

class ProgramMeasure;

// Costs a look at each number from the subroutines' lowest to their
// highest, whatever the listings' lengths.
SavedProgramSize MeasureSavedProgram(const ProgramMeasure& main, const ProgramMeasure& subroutines);

class ProgramMeasure {
 public:
  // memory: the bytes that fit, as ReadListing takes it.
  explicit ProgramMeasure(std::size_t memory = kLongestProgram);

  // Measures this text anew: costs its length.
  void Reset(std::string_view text);
  // Measures the text with this added at its end. A piece may end or start
  // anywhere: inside a line, between the CR and the LF of a line end. Costs
  // the piece's length and the length of the text's last line, whatever
  // the text's length; keeps no more than a few bytes a line number (all
  // numbers 1 to 9999 together, about 80 KB) and the last line's text.
  void Append(std::string_view text);

  const ProgramSize& Size() const { return size_; }

 private:
  friend SavedProgramSize MeasureSavedProgram(const ProgramMeasure& main,
                                              const ProgramMeasure& subroutines);
  void Summarise();

  std::size_t memory_;
  // Every line of the text, the last one, which may still grow, taken
  // until the next Append.
  ListingLines lines_;
  std::optional<ListingLines::Mark> last_taken_;
  std::string last_line_;            // the text after the last line end
  std::size_t problem_changes_ = 0;  // of lines_, when size_.problem was copied
  bool after_cr_ = false;            // the text ends in a CR, whose LF may follow
  ProgramSize size_;
};

}  // namespace converter
