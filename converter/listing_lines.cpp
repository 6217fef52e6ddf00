#include "converter/listing_lines.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "converter/characters.h"
#include "converter/excerpt.h"
#include "converter/spectrum_number.h"

namespace converter {

namespace {

constexpr int kHighestLine = 9999;
// A stored line: its number (2 bytes), its length (2 bytes), its bytes, CR.
constexpr std::size_t kLineOverhead = 5;

std::string_view SkipBlanks(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  return text.substr(i);
}

// The numeral that starts a line, with a minus sign, a decimal point and an
// exponent taken in, so that what the editor may write (-10, 12.5, 1E+15)
// is reported as the number it is; 0 when the line starts with none.
std::size_t NumeralLength(std::string_view line) {
  const std::size_t from = !line.empty() && line[0] == '-' ? 1 : 0;
  const std::size_t end = NumeralEnd(line, from);
  return end == from ? 0 : end;
}

// The line number, or 0 with the problem of a numeral that is not one.
int LineNumber(std::string_view numeral, std::string& problem) {
  if (numeral.size() <= 4 && AllDigits(numeral)) {
    int value = 0;
    for (char c : numeral) value = value * 10 + (c - '0');
    if (value >= 1) return value;
  }
  double value = 0;
  std::from_chars(numeral.data(), numeral.data() + numeral.size(), value);
  const std::string shown = Quoted(numeral);
  if (value != std::floor(value)) {
    problem = "line number " + shown + " is not a whole number (a Spectrum numbers its lines " +
              "1 to 9999)";
  } else if (value < 1 || value > kHighestLine) {
    problem = "line number " + shown + " is outside 1 to 9999";
  } else if (!AllDigits(numeral)) {
    problem = "line number " + shown + " must be written as plain digits";
  } else {
    return static_cast<int>(value);  // with leading zeros
  }
  return 0;
}

// A numeral for Problem::numeral: at most 40 characters of it.
std::string ShortNumeral(std::string_view numeral) {
  constexpr std::size_t kLongest = 40;
  if (numeral.size() <= kLongest) return std::string(numeral);
  return std::string(numeral.substr(0, kLongest)) + "...";
}

}  // namespace

ListingLines::ListingLines(std::size_t memory, bool keep_statements)
    : memory_(memory),
      keep_statements_(keep_statements),
      bytes_of_(kHighestLine + 1),
      numbered_(kHighestLine + 1),
      body_of_(keep_statements ? kHighestLine + 1 : 0) {}

ListingLines::Mark ListingLines::Take(std::string_view line) {
  return Take(line, false);
}

ListingLines::Mark ListingLines::TakeLast(std::string_view line) {
  return Take(line, true);
}

// The bytes of joined_ before continued_.size stay as they are until the
// line is whole, so that Restore can open it again.
ListingLines::Mark ListingLines::Take(std::string_view raw, bool last) {
  Mark mark{totals_, has_problem(), 0, 0, false, continued_};
  const bool nothing_more = last && raw.empty();  // no line: only the continued one ends
  if (nothing_more && !continued_.open) return mark;
  if (!nothing_more) ++totals_.text_lines;
  if (!continued_.open && !raw.empty() && raw.front() == '#') return mark;  // a comment
  const bool goes_on = !raw.empty() && raw.back() == '\\';
  if (goes_on) raw.remove_suffix(1);
  if (continued_.open) {
    joined_.resize(continued_.size);
    joined_.append(raw);
  }
  if (goes_on && !last) {
    if (continued_.open) {
      continued_.size = joined_.size();
    } else {
      joined_.assign(raw);
      continued_ = {true, joined_.size(), totals_.text_lines};
    }
    return mark;
  }
  line_start_ = continued_.open ? continued_.text_line : totals_.text_lines;
  const std::string_view whole = continued_.open ? std::string_view(joined_) : raw;
  continued_ = {};
  TakeWhole(whole, mark);
  return mark;
}

// A whole line, its continuations joined.
void ListingLines::TakeWhole(std::string_view raw, Mark& mark) {
  const std::string_view line = SkipBlanks(raw);
  if (line.empty()) return;
  const std::size_t length = NumeralLength(line);
  if (length == 0) {
    Fail(ProblemKind::kNoLineNumber,
         Quoted(line) + " has no line number (each line starts with its number, " + "1 to 9999)");
    return;
  }
  const std::string_view numeral = line.substr(0, length);
  std::string problem;
  const int number = LineNumber(numeral, problem);
  if (number == 0) {
    Fail(ProblemKind::kBadLineNumber, problem, 0, ShortNumeral(numeral));
    return;
  }
  const StatementsLength statements = Measure(SkipBlanks(line.substr(length)));
  if (!statements.problem.empty()) {
    Fail(ProblemKind::kBadStatement, "line " + std::to_string(number) + ": " + statements.problem,
         number);
    return;
  }
  mark.number = number;
  mark.bytes_before = bytes_of_[number];
  mark.numbered_before = numbered_[number];
  Enter(number, statements.bytes);
}

// Kept statements land in scratch_; a line longer than the memory is only
// kept to that length, and measured to its end.
StatementsLength ListingLines::Measure(std::string_view statements) {
  if (!keep_statements_) return MeasureStatements(statements);
  scratch_.clear();
  if (statements.empty()) return {};
  std::string problem = TokeniseStatements(statements, scratch_, memory_);
  if (problem.empty() && scratch_.size() > memory_) return MeasureStatements(statements);
  return {scratch_.size(), std::move(problem)};
}

// As a Spectrum takes a typed line: the old line of that number goes, the
// new one comes in if it has statements.
void ListingLines::Enter(int number, std::size_t statements) {
  const std::size_t before = bytes_of_[number];
  const std::size_t after = statements == 0 ? 0 : statements + kLineOverhead;
  Totals& t = totals_;
  t.bytes = t.bytes - before + after;
  t.peak = std::max(t.peak, t.bytes);
  bytes_of_[number] = after;
  numbered_[number] = true;
  t.lowest_numbered = t.lowest_numbered == 0 ? number : std::min(t.lowest_numbered, number);
  t.highest_numbered = std::max(t.highest_numbered, number);
  if (after > 0 && before == 0) {
    ++t.lines;
    t.lowest = t.lowest == 0 ? number : std::min(t.lowest, number);
    t.highest = std::max(t.highest, number);
  } else if (after == 0 && before > 0) {
    --t.lines;
    if (t.lines == 0) {
      t.lowest = t.highest = 0;
    } else {
      if (number == t.lowest) t.lowest = NextLine(number, 1);
      if (number == t.highest) t.highest = NextLine(number, -1);
    }
  }
  if (t.bytes > memory_ && !has_problem()) {
    // A line longer than the memory fits in none, whatever it replaces.
    const std::string taken =
        statements > memory_ ? "more" : std::to_string(t.bytes) + " bytes, more";
    Fail(ProblemKind::kTooBig,
         "line " + std::to_string(number) + " does not fit: the program would take " + taken +
             " than the " + std::to_string(memory_) + " a 48K Spectrum can load",
         number);
    problem_.memory_bytes = memory_;
  }
  if (!keep_statements_) return;
  if (body_of_[number] == 0) {
    bodies_.emplace_back();
    body_of_[number] = static_cast<std::uint16_t>(bodies_.size());
  }
  bodies_[body_of_[number] - 1].assign(scratch_);  // scratch_ keeps its room for the next line
}

// The nearest number from from on (step 1 up, -1 down) that holds a line;
// there is one.
int ListingLines::NextLine(int from, int step) const {
  int number = from + step;
  while (bytes_of_[number] == 0) number += step;
  return number;
}

void ListingLines::Fail(ProblemKind kind, std::string message, int line_number,
                        std::string numeral) {
  if (has_problem()) return;
  problem_ = {line_start_, std::move(message), kind, line_number, std::move(numeral), 0, 0};
  ++problem_changes_;
  if (keep_statements_) {
    keep_statements_ = false;
    body_of_ = {};
    bodies_ = {};
    scratch_ = {};
  }
}

void ListingLines::Restore(const Mark& mark) {
  totals_ = mark.totals;
  continued_ = mark.continued;
  if (!mark.had_problem && has_problem()) {
    problem_ = {};
    ++problem_changes_;
  }
  if (mark.number != 0) {
    bytes_of_[mark.number] = mark.bytes_before;
    numbered_[mark.number] = mark.numbered_before;
  }
}

Problem ListingLines::problem() const {
  Problem problem = problem_;
  if (problem.kind == ProblemKind::kTooBig) problem.program_bytes = totals_.peak;
  return problem;
}

std::optional<std::size_t> ListingLines::LineBytes(int number) const {
  if (number < 1 || number > kHighestLine || !numbered_[number]) return std::nullopt;
  return bytes_of_[number];
}

Program ListingLines::Assemble() const {
  Program program;
  program.bytes.reserve(totals_.bytes);
  program.lines = totals_.lines;
  program.first_line = static_cast<std::uint16_t>(totals_.lowest);
  for (int number = totals_.lowest; number != 0 && number <= totals_.highest; ++number) {
    if (bytes_of_[number] == 0) continue;
    const std::string& line = bodies_[body_of_[number] - 1];
    const std::size_t length = line.size() + 1;
    program.bytes += static_cast<char>(number >> 8);
    program.bytes += static_cast<char>(number & 0xFF);
    program.bytes += static_cast<char>(length & 0xFF);
    program.bytes += static_cast<char>(length >> 8);
    program.bytes += line;
    program.bytes += '\r';
  }
  return program;
}

}  // namespace converter
