#include "converter/spectrum_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "converter/characters.h"

namespace converter {

namespace {

// A decimal value as 0.DIGITS times ten to the power exponent: digits without
// leading or trailing zeros, empty for zero.
struct Decimal {
  std::string digits;
  long exponent = 0;
};

// Far enough beyond the 5-byte range (about 2.94E-39 to 1.7E38) that clamping
// changes no verdict, near enough that no arithmetic on it overflows.
constexpr long kExponentClamp = 100'000;

long ReadExponent(std::string_view text) {
  bool negative = false;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long value = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    value = std::min(value * 10 + (text[i] - '0'), kExponentClamp);
  }
  return negative ? -value : value;
}

Decimal ReadDecimal(std::string_view numeral) {
  const std::size_t e = numeral.find_first_of("Ee");
  const std::string_view mantissa = numeral.substr(0, e);
  const long exponent = e == std::string_view::npos ? 0 : ReadExponent(numeral.substr(e + 1));
  const std::size_t point = mantissa.find('.');
  const std::size_t whole_digits = point == std::string_view::npos ? mantissa.size() : point;

  Decimal d;
  long first_position = -1;  // index among all mantissa digits of the first non-zero one
  long index = 0;
  for (char c : mantissa) {
    if (!IsDigit(c)) continue;
    if (first_position < 0 && c != '0') first_position = index;
    if (first_position >= 0) d.digits += c;
    ++index;
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) return {};
  d.exponent = static_cast<long>(whole_digits) - first_position + exponent;
  return d;
}

// -1, 0 or 1 as a is below, equal to or above b (both non-zero).
int Compare(const Decimal& a, const Decimal& b) {
  if (a.exponent != b.exponent) return a.exponent < b.exponent ? -1 : 1;
  const int c = a.digits.compare(b.digits);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// The exact decimal value of a double: every double has a finite decimal
// expansion, and those in the 5-byte range need well under 800 digits.
Decimal ExactDecimal(double value) {
  char text[900];
  const auto written =
      std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 800);
  return ReadDecimal(std::string_view(text, written.ptr - text));
}

NumberForm FloatingForm(int exponent, std::uint64_t mantissa) {
  const auto m = static_cast<std::uint32_t>(mantissa) & 0x7FFF'FFFFu;  // top bit: sign, 0
  return {static_cast<std::uint8_t>(exponent + 128), static_cast<std::uint8_t>(m >> 24),
          static_cast<std::uint8_t>(m >> 16), static_cast<std::uint8_t>(m >> 8),
          static_cast<std::uint8_t>(m)};
}

EncodedNumber NearestFloating(const Decimal& decimal) {
  // A double holds the decimal value correctly rounded to 53 bits; rounding
  // that to 32 bits again is only in doubt where the double lies exactly
  // halfway between two 32-bit mantissas, and there the exact decimal value
  // decides.
  const std::string text = "0." + decimal.digits + "e" + std::to_string(decimal.exponent);
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  int exponent = 0;
  const double fraction = std::frexp(value, &exponent);  // in [0.5, 1)
  const double scaled = std::ldexp(fraction, 32);
  std::uint64_t mantissa = static_cast<std::uint64_t>(scaled);
  const double rest = scaled - static_cast<double>(mantissa);
  const bool up = rest > 0.5 || (rest == 0.5 && Compare(decimal, ExactDecimal(value)) >= 0);
  if (up && ++mantissa == (std::uint64_t{1} << 32)) {
    mantissa = std::uint64_t{1} << 31;
    ++exponent;
  }
  if (exponent + 128 > 255) return {{}, NumberRange::kTooBig};
  if (exponent + 128 < 1) return {{}, NumberRange::kTooSmall};
  return {FloatingForm(exponent, mantissa), NumberRange::kFits};
}

}  // namespace

std::size_t NumeralEnd(std::string_view text, std::size_t from) {
  auto skip_digits = [text](std::size_t i) {
    while (i < text.size() && IsDigit(text[i])) ++i;
    return i;
  };
  std::size_t i = skip_digits(from);
  const bool whole_digits = i > from;
  if (i < text.size() && text[i] == '.') {
    const std::size_t fraction_end = skip_digits(i + 1);
    if (!whole_digits && fraction_end == i + 1) return from;
    i = fraction_end;
  } else if (!whole_digits) {
    return from;
  }
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    std::size_t at = i + 1;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    if (at < text.size() && IsDigit(text[at])) i = skip_digits(at);
  }
  return i;
}

NumberForm SmallIntegerForm(std::uint16_t value) {
  return {0, 0, static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>(value >> 8), 0};
}

EncodedNumber EncodeDecimal(std::string_view numeral) {
  // Most numbers in a listing: up to four plain digits.
  if (numeral.size() <= 4 && AllDigits(numeral)) {
    std::uint16_t value = 0;
    for (char c : numeral) value = static_cast<std::uint16_t>(value * 10 + (c - '0'));
    return {SmallIntegerForm(value)};
  }
  const Decimal decimal = ReadDecimal(numeral);
  if (decimal.digits.empty()) return {SmallIntegerForm(0), NumberRange::kFits};
  const auto significant = static_cast<long>(decimal.digits.size());
  if (significant <= decimal.exponent && decimal.exponent <= 5) {
    long whole = 0;
    for (long i = 0; i < decimal.exponent; ++i) {
      whole = whole * 10 + (i < significant ? decimal.digits[i] - '0' : 0);
    }
    if (whole <= 65535) return {SmallIntegerForm(static_cast<std::uint16_t>(whole))};
  }
  // 10^40 and more is beyond 1.7E38, below 10^-40 under 2.94E-39.
  if (decimal.exponent > 40) return {{}, NumberRange::kTooBig};
  if (decimal.exponent < -40) return {{}, NumberRange::kTooSmall};
  return NearestFloating(decimal);
}

}  // namespace converter
