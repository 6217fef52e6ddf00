#include "converter/listing_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "converter/characters.h"
#include "converter/excerpt.h"
#include "converter/line_tokeniser.h"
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

// Where the line that starts at from ends: at CR, LF or the end.
std::size_t LineEnd(std::string_view text, std::size_t from) {
  while (from < text.size() && text[from] != '\r' && text[from] != '\n') ++from;
  return from;
}

class Reader {
 public:
  explicit Reader(std::size_t memory) : memory_(memory) {}

  ReadResult Read(std::string_view text) {
    std::size_t text_line = 0;
    std::size_t from = 0;
    while (from < text.size() && problem_.message.empty()) {
      const std::size_t end = LineEnd(text, from);
      ++text_line;
      ReadLine(text.substr(from, end - from), text_line);
      from = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    if (!problem_.message.empty()) return {{}, problem_};
    return {Assemble(), {}};
  }

 private:
  void ReadLine(std::string_view raw, std::size_t text_line) {
    const std::string_view line = SkipBlanks(raw);
    if (line.empty()) return;
    const std::size_t length = NumeralLength(line);
    if (length == 0) {
      Fail(text_line,
           Quoted(line) + " has no line number (each line starts with its number, " + "1 to 9999)");
      return;
    }
    std::string problem;
    const int number = LineNumber(line.substr(0, length), problem);
    if (number == 0) {
      Fail(text_line, problem);
      return;
    }
    const std::string_view statements = SkipBlanks(line.substr(length));
    scratch_.clear();
    if (!statements.empty()) problem = TokeniseStatements(statements, scratch_, memory_);
    if (!problem.empty()) {
      Fail(text_line, "line " + std::to_string(number) + ": " + problem);
      return;
    }
    Enter(number, text_line);
  }

  // As a Spectrum takes a typed line: the old line of that number goes, the
  // new one comes in if it has statements and the memory holds it.
  void Enter(int number, std::size_t text_line) {
    std::string& body = Body(number);
    const bool had = !body.empty();
    std::size_t size = size_ - (had ? body.size() + kLineOverhead : 0);
    if (!scratch_.empty()) size += scratch_.size() + kLineOverhead;
    if (size > memory_) {
      // A line longer than the memory was not read to its end.
      const std::string taken =
          scratch_.size() > memory_ ? "more" : std::to_string(size) + " bytes, more";
      Fail(text_line, "line " + std::to_string(number) + " does not fit: the program would take " +
                          taken + " than the " + std::to_string(memory_) +
                          " a 48K Spectrum can load");
      return;
    }
    size_ = size;
    if (had) --lines_count_;
    if (!scratch_.empty()) ++lines_count_;
    body.assign(scratch_);  // scratch_ keeps its room for the next line
  }

  // The bytes of a line number's statements (empty: no such line), kept
  // from the first line of that number on.
  std::string& Body(int number) {
    if (body_of_[number] == 0) {
      bodies_.emplace_back();
      body_of_[number] = static_cast<std::uint16_t>(bodies_.size());
      lowest_ = std::min(lowest_, number);
      highest_ = std::max(highest_, number);
    }
    return bodies_[body_of_[number] - 1];
  }

  void Fail(std::size_t text_line, std::string message) {
    problem_ = {text_line, std::move(message)};
  }

  Program Assemble() {
    Program program;
    program.bytes.reserve(size_);
    program.lines = lines_count_;
    for (int number = lowest_; number <= highest_; ++number) {
      if (body_of_[number] == 0) continue;
      const std::string& line = bodies_[body_of_[number] - 1];
      if (line.empty()) continue;
      if (program.first_line == 0) program.first_line = static_cast<std::uint16_t>(number);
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

  // Line numbers are few (1 to 9999): a table by number keeps them in order.
  std::vector<std::uint16_t> body_of_ = std::vector<std::uint16_t>(kHighestLine + 1);  // 0: none
  std::vector<std::string> bodies_;
  int lowest_ = kHighestLine + 1;  // the range of numbers in body_of_
  int highest_ = 0;
  const std::size_t memory_;
  std::size_t size_ = 0;
  std::size_t lines_count_ = 0;
  std::string scratch_;
  Problem problem_;
};

}  // namespace

ReadResult ReadListing(std::string_view text, std::size_t memory) {
  return Reader(memory).Read(text);
}

}  // namespace converter
