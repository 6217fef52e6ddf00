#include "spectrum/report.h"

#include <array>
#include <string_view>

namespace spectrum {

namespace {

// The 48K ROM's report messages (rpt-mesgs), 0 to R.
constexpr std::array<std::string_view, 28> kMessages = {
    "OK",
    "NEXT without FOR",
    "Variable not found",
    "Subscript wrong",
    "Out of memory",
    "Out of screen",
    "Number too big",
    "RETURN without GOSUB",
    "End of file",
    "STOP statement",
    "Invalid argument",
    "Integer out of range",
    "Nonsense in BASIC",
    "BREAK - CONT repeats",
    "Out of DATA",
    "Invalid file name",
    "No room for line",
    "STOP in INPUT",
    "FOR without NEXT",
    "Invalid I/O device",
    "Invalid colour",
    "BREAK into program",
    "RAMTOP no good",
    "Statement lost",
    "Invalid stream",
    "FN without DEF",
    "Parameter error",
    "Tape loading error",
};

}  // namespace

std::string Report::Text() const {
  const bool known = code >= 0 && code < static_cast<int>(kMessages.size());
  if (!known && !printed.empty()) return printed;
  // The ROM prints the code as a digit, or from 10 on as a letter from A.
  const char character = static_cast<char>(code < 10 ? '0' + code : 'A' + (code - 10));
  std::string text(1, code >= 0 && code < 36 ? character : '?');
  text += ' ';
  text += known ? kMessages[static_cast<std::size_t>(code)] : "?";
  text += ", " + std::to_string(line) + ":" + std::to_string(statement);
  return text;
}

}  // namespace spectrum
