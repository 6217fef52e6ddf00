/*
 * Turns the raw bytes of a listing into the two code-box texts, and looks up line numbers in such
 * texts. SplitListingFile refuses control bytes, widens Latin-1 to UTF-8 and settles the line
 * breaks, then tries the STOP lines in order until rebuilding the program with
 * output::ComposeProgram yields the same text. HighestLineNumber and LineWithStatements both go
 * through StartingLines and NumberOf, so they agree on which lines count. Nothing is kept between
 * calls.
 */
#include "files/listing_reading.h"

#include <cstdint>
#include <vector>

#include "files/program_file.h"
#include "texts/catalogue.h"
#include "texts/fill.h"

namespace input {

namespace {

constexpr std::string_view kLineBreak = "\r\n";

bool Binary(std::string_view bytes, std::size_t& at) {
  for (at = 0; at < bytes.size(); ++at) {
    // Through unsigned char, Latin-1 letters from 0x80 up stay above 0x20; as signed chars they
    // would be negative and pass for control bytes.
    const auto byte = static_cast<unsigned char>(bytes[at]);
    if ((byte < 0x20 && byte != '\t' && byte != '\r' && byte != '\n') || byte == 0x7F) return true;
  }
  return false;
}

// Every line break as CR LF.
std::string WithCrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += kLineBreak;
      // Skips the LF of a CR LF pair, which would otherwise add a second break.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (text[i] == '\n') {
      out += kLineBreak;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The lines of a code box's text: [begin, end) of each, after its break.
struct Line {
  std::size_t begin, end;
};
std::vector<Line> Lines(std::string_view text) {
  std::vector<Line> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    // A text without a leading break still gets its first line, from position 0. Later rounds
    // start on the break that ended the previous line, so this skip is also what moves the loop
    // past an empty line.
    if (text.compare(at, kLineBreak.size(), kLineBreak) == 0) at += kLineBreak.size();
    const std::size_t end = std::min(text.find(kLineBreak, at), text.size());
    lines.push_back({at, end});
    at = end;
  }
  return lines;
}

// The lines that start a BASIC line, as the converter reads them: not a
// comment ("#" first), nor one that goes on a line ending in a backslash.
std::vector<Line> StartingLines(std::string_view text) {
  std::vector<Line> starting;
  bool continued = false;
  for (const Line& line : Lines(text)) {
    const std::string_view whole = text.substr(line.begin, line.end - line.begin);
    // A # counts only where no line is being continued, and a comment's own final backslash
    // continues nothing.
    const bool comment = !continued && whole.starts_with('#');
    if (!continued && !comment) starting.push_back(line);
    continued = !comment && whole.ends_with('\\');
  }
  return starting;
}

// The line's number as the converter reads it: blanks, then a plain numeral
// (no decimal point or exponent after it); `rest` is where it ends.
std::optional<double> NumberOf(std::string_view line, std::size_t* rest = nullptr) {
  std::size_t at = line.find_first_not_of(" \t");
  if (at == std::string_view::npos) return std::nullopt;
  const std::size_t first = at;
  // A double, so a long run of digits cannot overflow an integer; StopLineNumber checks the range
  // before it converts.
  double value = 0;
  while (at < line.size() && line[at] >= '0' && line[at] <= '9') {
    value = value * 10 + (line[at] - '0');
    ++at;
  }
  // No digits, or a value of zero, is no number: "REM" and "0 CLS" both give nothing.
  if (at == first || value == 0) return std::nullopt;
  if (at < line.size() && (line[at] == '.' || line[at] == 'e' || line[at] == 'E')) {
    return std::nullopt;
  }
  if (rest != nullptr) *rest = at;
  return value;
}

// The number of a line that is "N STOP" and nothing else.
std::optional<int> StopLineNumber(std::string_view line) {
  std::size_t rest = 0;
  const std::optional<double> number = NumberOf(line, &rest);
  if (!number || *number > 9999 || line.substr(0, 1) == " ") return std::nullopt;
  if (line.substr(rest) != " STOP") return std::nullopt;
  return static_cast<int>(*number);
}

}  // namespace

std::string FromLatin1(std::string_view latin1) {
  std::string out;
  out.reserve(latin1.size() + latin1.size() / 8);
  for (const char c : latin1) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out += c;
    } else {
      // Two bytes cover everything up to 0xFF: 0xF1 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x31 =
      // 0xB1.
      out += static_cast<char>(0xC0 | (byte >> 6));
      out += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return out;
}

ReadListingFile SplitListingFile(std::string_view bytes) {
  ReadListingFile read;
  if (std::size_t at = 0; Binary(bytes, at)) {
    read.problem = texts::Fill(
        texts::Tr("el archivo no es un listado de texto (tiene un byte de "
                  "control, %1, en la posición %2)."),
        {std::to_string(static_cast<unsigned char>(bytes[at])), std::to_string(at + 1)});
    return read;
  }
  std::string text = WithCrLf(FromLatin1(bytes));
  if (text.ends_with(kLineBreak)) text.erase(text.size() - kLineBreak.size());
  // With a break in front, each line begins at 2 or later, which the subtraction of the break's
  // length below relies on.
  if (!text.empty() && !text.starts_with(kLineBreak)) text.insert(0, kLineBreak);
  // The split is the one whose saving writes this very text again.
  for (const Line& line : Lines(text)) {
    const std::optional<int> stop =
        StopLineNumber(std::string_view(text).substr(line.begin, line.end - line.begin));
    if (!stop) continue;
    const std::string_view main = std::string_view(text).substr(0, line.begin - kLineBreak.size());
    const std::string_view subroutines = std::string_view(text).substr(line.end);
    const output::WholeProgram program = output::ComposeProgram(main, subroutines);
    if (program.stop_line == *stop && program.text == text) {
      read.main = main;
      read.subroutines = subroutines;
      return read;
    }
  }
  read.main = std::move(text);
  return read;
}

std::optional<double> HighestLineNumber(std::string_view text) {
  std::optional<double> highest;
  for (const Line& line : StartingLines(text)) {
    const std::optional<double> number = NumberOf(text.substr(line.begin, line.end - line.begin));
    if (number && (!highest || *number > *highest)) highest = number;
  }
  return highest;
}

std::optional<double> LineWithStatements(std::string_view text, std::string_view statements) {
  for (const Line& line : StartingLines(text)) {
    const std::string_view whole = text.substr(line.begin, line.end - line.begin);
    std::size_t rest = 0;
    const std::optional<double> number = NumberOf(whole, &rest);
    // The caller's statements must bring their own leading blank, as in " RETURN", because rest
    // stands right after the last digit.
    if (number && whole.substr(rest) == statements) return number;
  }
  return std::nullopt;
}

}  // namespace input
