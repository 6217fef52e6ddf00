#include "model/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace model {

namespace {

constexpr int kDoubleDigits = 15;
constexpr int kSingleDigits = 7;
// Magnitudes below 10^-5 are written with an exponent.
constexpr int kSmallestFixedExponent = -5;

// v rounded to `digits` significant digits: its digits without trailing
// zeros, and the decimal exponent of the first one. Locale-independent.
struct Decimal {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

Decimal ToDecimal(double v, int digits) {
  char buffer[64];
  auto result =
      std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific, digits - 1);
  std::string text(buffer, result.ptr);  // "-1.2340e+05"
  Decimal d;
  std::size_t i = 0;
  if (text[i] == '-') {
    d.negative = true;
    ++i;
  }
  const std::size_t e = text.find('e');
  for (; i < e; ++i) {
    if (text[i] != '.') d.digits += text[i];
  }
  d.exponent = std::atoi(text.c_str() + e + 1);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

std::string Fixed(const Decimal& d) {
  std::string out;
  if (d.exponent >= 0) {
    const std::size_t whole = static_cast<std::size_t>(d.exponent) + 1;
    out = d.digits.substr(0, whole);
    if (out.size() < whole) out.append(whole - out.size(), '0');
    if (d.digits.size() > whole) out += "." + d.digits.substr(whole);
  } else {
    out = "." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
  }
  return out;
}

std::string Scientific(const Decimal& d) {
  std::string out = d.digits.substr(0, 1);
  if (d.digits.size() > 1) out += "." + d.digits.substr(1);
  const int magnitude = std::abs(d.exponent);
  out += d.exponent < 0 ? "E-" : "E+";
  if (magnitude < 10) out += '0';
  return out + std::to_string(magnitude);
}

std::string Format(double v, int digits) {
  if (!std::isfinite(v) || v == 0) return "0";
  const Decimal d = ToDecimal(v, digits);
  const bool fixed = d.exponent < digits && d.exponent >= kSmallestFixedExponent;
  return (d.negative ? "-" : "") + (fixed ? Fixed(d) : Scientific(d));
}

std::string Pad(double v, std::string numeral) {
  return (v >= 0 || numeral == "0") ? " " + numeral : numeral;
}

// Keeps what Val reads: the text without blanks, tabs and line feeds.
std::string WithoutBlanks(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\n') out += c;
  }
  return out;
}

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

// "&H" / "&O" digits. Values that fit 16 bits are read as a signed 16-bit
// integer, those that fit 32 bits as a signed 32-bit one.
double RadixValue(std::string_view digits, int radix) {
  std::uint64_t value = 0;
  for (char c : digits) {
    const int d = DigitValue(c);
    if (d >= radix) break;
    value = value * static_cast<std::uint64_t>(radix) + static_cast<std::uint64_t>(d);
    if (value > 0xFFFFFFFFull) return 0;
  }
  if (value <= 0xFFFF) return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The longest leading decimal numeral: sign, digits, point, digits, exponent.
std::string LeadingNumeral(const std::string& s) {
  std::size_t i = 0;
  std::string out;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    if (s[i] == '-') out += '-';
    ++i;
  }
  bool any_digit = false;
  for (; i < s.size() && IsDigit(s[i]); ++i, any_digit = true) out += s[i];
  if (i < s.size() && s[i] == '.') {
    out += '.';
    for (++i; i < s.size() && IsDigit(s[i]); ++i, any_digit = true) out += s[i];
  }
  if (!any_digit) return "";
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent += s[j++];
    if (j < s.size() && IsDigit(s[j])) {
      for (; j < s.size() && IsDigit(s[j]); ++j) exponent += s[j];
      out += exponent;
    }
  }
  return out;
}

}  // namespace

std::string FormatNumber(double v) {
  return Format(v, kDoubleDigits);
}
std::string FormatNumber(float v) {
  return Format(v, kSingleDigits);
}

std::string FormatPadded(double v) {
  return Pad(v, FormatNumber(v));
}
std::string FormatPadded(float v) {
  return Pad(v, FormatNumber(v));
}

double TextValue(std::string_view text) {
  const std::string s = WithoutBlanks(text);
  if (s.size() >= 2 && s[0] == '&') {
    if (s[1] == 'H' || s[1] == 'h') return RadixValue(std::string_view(s).substr(2), 16);
    if (s[1] == 'O' || s[1] == 'o') return RadixValue(std::string_view(s).substr(2), 8);
  }
  std::string numeral = LeadingNumeral(s);
  if (numeral.empty()) return 0;
  double value = 0;
  const auto result = std::from_chars(numeral.data(), numeral.data() + numeral.size(), value);
  if (result.ec != std::errc() || !std::isfinite(value)) return 0;
  return value == 0 ? 0.0 : value;
}

}  // namespace model
