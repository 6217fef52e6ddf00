// The lines of a listing taken one after the other, as typing them into a
// Spectrum takes them: what ReadListing and ProgramMeasure share, so that
// both give the same program and the same problem for the same text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "converter/line_tokeniser.h"
#include "converter/listing_reader.h"

namespace converter {

class ListingLines {
  // A line ending in a backslash, waiting for the line that continues it.
  struct Continued {
    bool open = false;
    std::size_t size = 0;       // the bytes of joined_ it holds, without the backslash
    std::size_t text_line = 0;  // the text line it starts on
  };
  struct Totals {
    std::size_t text_lines = 0;
    std::size_t bytes = 0;
    std::size_t peak = 0;  // the most bytes on the way
    std::size_t lines = 0;
    int lowest = 0;
    int highest = 0;
    int lowest_numbered = 0;
    int highest_numbered = 0;
  };

 public:
  // What Take changed, for Restore.
  struct Mark {
    Totals totals;
    bool had_problem = false;
    int number = 0;  // the number whose line changed; 0 for none
    std::size_t bytes_before = 0;
    bool numbered_before = false;
    Continued continued;
  };

  // memory: the bytes that fit. keep_statements: keep every line's bytes
  // for Assemble; once there is a problem only the sizes are kept.
  ListingLines(std::size_t memory, bool keep_statements);

  // Takes the next line of the text (without its line end), as zmakebas
  // reads listings: a line that starts with "#" is a comment, and skipped;
  // a line that ends in a backslash goes on in the next line, the backslash
  // left out. A blank line is skipped, a line with a fault gives the
  // problem when there is none yet and is left out (its text line is the
  // one it starts on), any other line replaces or deletes its number's
  // line. The program is measured on without bound after the memory ran
  // out. Costs the line's length, with the lines it continues.
  Mark Take(std::string_view line);
  // The same for the text's last line, which no line continues: a backslash
  // at its end is left out. An empty last line takes only the line it
  // continues, if any.
  Mark TakeLast(std::string_view line);
  // The last line taken ends in a backslash: the next one continues it.
  bool continuing() const { return continued_.open; }

  // Undoes the last Take, when statements are not kept.
  void Restore(const Mark& mark);

  std::size_t text_lines() const { return totals_.text_lines; }  // lines taken
  // The program of the lines taken that have no fault, memory unbounded:
  // its bytes as a Spectrum stores them, its lines, its lowest and highest
  // line numbers (0 when there is no line).
  std::size_t bytes() const { return totals_.bytes; }
  std::size_t lines() const { return totals_.lines; }
  int lowest_line() const { return totals_.lowest; }
  int highest_line() const { return totals_.highest; }
  // The lowest and highest numbers that lines taken without a fault
  // carried, deleting lines included; 0 when there was none.
  int lowest_numbered() const { return totals_.lowest_numbered; }
  int highest_numbered() const { return totals_.highest_numbered; }

  // The first fault (kind kNone when there is none); too big with the
  // program's largest size so far.
  Problem problem() const;
  ProblemKind problem_kind() const { return problem_.kind; }
  // Goes up each time the problem is set or cleared (by Restore).
  std::size_t problem_changes() const { return problem_changes_; }
  std::size_t peak_bytes() const { return totals_.peak; }
  bool has_problem() const { return problem_.kind != ProblemKind::kNone; }

  // What the lines taken say about a number: nullopt when none carried it,
  // else the bytes of its stored line, 0 when the last of them deleted it.
  std::optional<std::size_t> LineBytes(int number) const;

  // The program as a Spectrum stores it: with statements kept and no problem.
  Program Assemble() const;

 private:
  StatementsLength Measure(std::string_view statements);
  void Enter(int number, std::size_t statements);
  void Fail(ProblemKind kind, std::string message, int line_number = 0, std::string numeral = {});
  int NextLine(int from, int step) const;

  Mark Take(std::string_view line, bool last);
  void TakeWhole(std::string_view line, Mark& mark);

  std::size_t memory_;
  bool keep_statements_;
  Continued continued_;
  std::string joined_;          // the lines a continued line is made of so far
  std::size_t line_start_ = 0;  // the text line the line being taken starts on
  Totals totals_;
  Problem problem_;
  std::size_t problem_changes_ = 0;
  // By line number (1 to 9999): the bytes of its stored line, 0 for none,
  // and whether a line ever carried it.
  std::vector<std::size_t> bytes_of_;
  std::vector<bool> numbered_;
  // Kept statements: an index into bodies_ by number (0: none yet).
  std::vector<std::uint16_t> body_of_;
  std::vector<std::string> bodies_;
  std::string scratch_;
};

}  // namespace converter
