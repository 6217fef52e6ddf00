// The character classes the converter reads listings by (ASCII only: a
// listing's other bytes are never letters or digits).
#pragma once

#include <string_view>

namespace converter {

inline bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
inline bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
// Blanks and tabs, which a Spectrum skips outside strings.
inline bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
inline char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

inline bool AllDigits(std::string_view text) {
  for (char c : text) {
    if (!IsDigit(c)) return false;
  }
  return true;
}

}  // namespace converter
