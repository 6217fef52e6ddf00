// How numbers are written into the listing and read back from text boxes.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace model {

// v as a decimal numeral without blanks: "-" for negatives, no 0 before the
// point below 1 (".5"), trailing zeros dropped; at most 15 significant
// digits, switching to an exponent form ("1E+15") for very large or very
// small magnitudes.
std::string FormatNumber(double v);
// The same for a single-precision value: at most 7 significant digits.
std::string FormatNumber(float v);
// Whole numbers (the 16-bit fields, counts) as plain digits.
template <class Integer>
requires std::is_integral_v<Integer> std::string FormatNumber(Integer v) {
  return FormatNumber(static_cast<double>(v));
}

// FormatNumber with one leading blank when v is zero or positive.
std::string FormatPadded(double v);
std::string FormatPadded(float v);

// The numeric value of a text: blanks, tabs and line feeds are skipped
// wherever they stand; then an optional sign, digits, a decimal point with
// digits and an exponent (E or D) are read as far as they go. "&H" and "&O"
// read hexadecimal and octal digits. 0 when nothing numeric leads the text
// (and for a value too large to hold).
double TextValue(std::string_view text);

}  // namespace model
