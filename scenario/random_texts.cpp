#include "scenario/random_texts.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace scenario::random {

namespace {

using namespace std::string_literals;

const std::vector<std::string> kNumbers = {"0",
                                           "1",
                                           "-1",
                                           "2",
                                           "10",
                                           "100",
                                           "500",
                                           "501",
                                           "9999",
                                           "10000",
                                           "-10",
                                           "8990",
                                           "9900",
                                           "65535",
                                           "65536",
                                           "32767",
                                           "32768",
                                           "-32768",
                                           "-32769",
                                           "2147483647",
                                           "2147483648",
                                           "4294967296",
                                           "99999999999999999999",
                                           "1e400",
                                           "-1e400",
                                           "1E308",
                                           "1.7976931348623157E308",
                                           "-1.7976931348623157E308",
                                           "1e-400",
                                           "4.9E-324",
                                           "&HFFFF",
                                           "&H7FFF",
                                           "&H8000",
                                           "&HFFFFFFFF",
                                           "&H100000000",
                                           "&H",
                                           "&O777",
                                           "&O",
                                           "&o17",
                                           "&h1f",
                                           "12.5",
                                           ".5",
                                           "-.5",
                                           "0.0001",
                                           "-0.0",
                                           "3.14159265358979",
                                           "1D3",
                                           "1E",
                                           "1e+",
                                           "--1",
                                           "+-1",
                                           "+5",
                                           "1,5",
                                           "1 000",
                                           "0x10",
                                           "NaN",
                                           "nan",
                                           "inf",
                                           "-Infinity",
                                           "\u0661\u0662\u0663",
                                           "\uFF11\uFF12"};

const std::vector<std::string> kBlanks = {"", " ", "   ", "\t", " 12 ", "\t7\t", "  -3"};

const std::vector<std::string> kLetters = {"abc",        "PLOT",     "x",    "\u00D1",
                                           "hola mundo", "E",        "D",    "H",
                                           "REM",        "GO TO 10", "a\\b", "*?:<>|\"'"};

const std::vector<std::string> kNonAscii = {
    "\u00F1and\u00FA", "\u20AC",   "\u65E5\u672C\u8A9E", "\U0001F600", "e\u0301",
    "\uFEFF12",        "\u00A012", "1\u200B2",           "\xE9t\xE9",  "\xF1",
    "\xFF\xFE",        "\xC3",     "\xED\xA0\x80",       "\xC0\xAF"};

const std::vector<std::string> kControls = {"\x01",
                                            "\x1B[31m",
                                            "\x7F",
                                            "1\0"
                                            "2"s,
                                            "\r\n",
                                            "12\r\n34",
                                            "\b",
                                            "\n",
                                            "\r",
                                            "\x0C",
                                            "\a",
                                            "\r\n10 PLOT 1,1",
                                            "\t\t\t"};

std::string Numeral(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string RandomNumber(Rng& rng) {
  switch (rng.Below(4)) {
    case 0:
      return std::to_string(rng.Between(-20000, 20000));
    case 1:
      return Numeral(rng.Unit() * 2e4 - 1e4);
    case 2:
      return (rng.Chance(0.5) ? "-1e" : "1e") + std::to_string(rng.Between(10, 999));
    default:
      return std::to_string(rng.Between(0, 9999));
  }
}

std::string RandomLetters(Rng& rng) {
  std::string text;
  for (long long i = rng.Between(1, 20); i > 0; --i) {
    text += static_cast<char>(rng.Chance(0.2) ? ' ' : 'a' + rng.Below(26));
  }
  return text;
}

// Longer than the box takes, or simply long where it takes anything.
std::string LongText(Rng& rng, int max_length) {
  const long long length =
      max_length > 0 ? max_length + rng.Between(1, 20) : rng.Between(100, 3000);
  const std::vector<std::string> units = {"9", "a", " ", "\u00F1", "\xE9", "1e9"};
  const std::string& unit = rng.Pick(units);
  std::string text;
  while (static_cast<long long>(text.size()) < length) text += unit;
  return text;
}

std::string Fragment(Rng& rng, int max_length) {
  const std::uint64_t kind = rng.Below(100);
  if (kind < 30) return rng.Pick(kNumbers);
  if (kind < 45) return RandomNumber(rng);
  if (kind < 53) return rng.Pick(kBlanks);
  if (kind < 63) return rng.Chance(0.5) ? rng.Pick(kLetters) : RandomLetters(rng);
  if (kind < 75) return rng.Pick(kNonAscii);
  if (kind < 87) return rng.Pick(kControls);
  return LongText(rng, max_length);
}

}  // namespace

std::string SystemVariablePoke(Rng& rng) {
  const long long address = rng.Between(23552, 23733);
  const int value = rng.Pick(std::vector<int>{0, 128, 255});
  std::string program = "10 POKE " + std::to_string(address) + "," + std::to_string(value);
  if (rng.Chance(0.5)) program += ": PLOT 10,10: DRAW 50,50";
  if (rng.Chance(0.3)) program += "\r\n20 PLOT 100,100";
  return program;
}

std::string HostileText(Rng& rng, int max_length) {
  std::string text = Fragment(rng, max_length);
  if (rng.Chance(0.25)) text += Fragment(rng, max_length);
  std::erase(text, '/');
  return text;
}

}  // namespace scenario::random
