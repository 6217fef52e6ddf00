#include "converter/spectrum_number.h"

#include <gtest/gtest.h>

#include <string>

namespace converter {
namespace {

std::string Hex(const NumberForm& form) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string text;
  for (std::uint8_t b : form) {
    if (!text.empty()) text += ' ';
    text += kHex[b >> 4];
    text += kHex[b & 0xF];
  }
  return text;
}

TEST(SmallIntegerForm, LowByteThenHighByte) {
  EXPECT_EQ(Hex(SmallIntegerForm(0)), "00 00 00 00 00");
  EXPECT_EQ(Hex(SmallIntegerForm(60)), "00 00 3C 00 00");
  EXPECT_EQ(Hex(SmallIntegerForm(256)), "00 00 00 01 00");
  EXPECT_EQ(Hex(SmallIntegerForm(65535)), "00 00 FF FF 00");
}

// The bytes a Spectrum holds for these values (the floating ones are the
// nearest 5-byte numbers: exponent + 128, then the mantissa with its top
// bit cleared for the sign).
TEST(EncodeDecimal, GivesTheSpectrumsBytes) {
  const struct {
    const char* numeral;
    const char* bytes;
  } cases[] = {
      {"0", "00 00 00 00 00"},
      {"175", "00 00 AF 00 00"},
      {"00111100", "91 58 FE 00 00"},  // decimal 111100, not BIN
      {"65535", "00 00 FF FF 00"},
      {"1.0", "00 00 01 00 00"},  // whole, however it is written
      {"1e2", "00 00 64 00 00"},
      {"2500E-2", "00 00 19 00 00"},
      {"5.", "00 00 05 00 00"},
      {"0.000", "00 00 00 00 00"},
      {"65536", "91 00 00 00 00"},  // whole but beyond the small integers
      {"100000", "91 43 50 00 00"},
      {"0.5", "80 00 00 00 00"},
      {".25", "7F 00 00 00 00"},
      {"0.1", "7D 4C CC CC CD"},
      {"1.5", "81 40 00 00 00"},
      {"2.5", "82 20 00 00 00"},
      {"12.5", "84 48 00 00 00"},
      {"65535.5", "90 7F FF 80 00"},
      {"3.14159265", "82 49 0F DA 9E"},
      {"0.3333333333", "7F 2A AA AA AA"},
      {"123456.789", "91 71 20 64 FE"},
      {"1e10", "A2 15 02 F9 00"},
      {"1E38", "FF 16 76 99 51"},
      {"1.7e38", "FF 7F C9 9E 3C"},
      {"1e-38", "02 59 C7 DC ED"},
      {"3e-39", "01 02 AB 1E 28"},
      {"1.00000000001", "81 00 00 00 00"},  // not whole: the floating form of 1
  };
  for (const auto& c : cases) {
    const EncodedNumber n = EncodeDecimal(c.numeral);
    EXPECT_EQ(n.range, NumberRange::kFits) << c.numeral;
    EXPECT_EQ(Hex(n.form), c.bytes) << c.numeral;
  }
}

// Rounding to 32 bits: where the mantissa overflows the exponent grows, and
// a value within a hair of halfway between two 5-byte numbers goes to the
// side it is on, which rounding through a double alone would miss.
TEST(EncodeDecimal, RoundsToTheNearestFiveByteNumber) {
  const struct {
    const char* numeral;
    const char* bytes;
  } cases[] = {
      {"0.99999999999", "81 00 00 00 00"},
      {"4294967297", "A1 00 00 00 01"},                          // exactly halfway: away from zero
      {"1.00000000023283064365386962890625", "81 00 00 00 01"},  // 1 + 2^-32: halfway
      {"1.00000000023283064365386962890624999999", "81 00 00 00 00"},
      {"1.00000000023283064365386962890625000001", "81 00 00 00 01"},
  };
  for (const auto& c : cases) EXPECT_EQ(Hex(EncodeDecimal(c.numeral).form), c.bytes) << c.numeral;
}

TEST(EncodeDecimal, MarksValuesNoFiveByteNumberHolds) {
  const struct {
    const char* numeral;
    NumberRange range;
  } cases[] = {
      {"1.7015e38", NumberRange::kTooBig},
      {"170141183460469231731687303715884105727", NumberRange::kTooBig},  // 2^127 - 1
      {"1e39", NumberRange::kTooBig},
      {"1e999999999999", NumberRange::kTooBig},
      {"2.9e-39", NumberRange::kTooSmall},
      {"1e-50", NumberRange::kTooSmall},
      {".1e-999999999999", NumberRange::kTooSmall},
  };
  for (const auto& c : cases) EXPECT_EQ(EncodeDecimal(c.numeral).range, c.range) << c.numeral;
  EXPECT_EQ(EncodeDecimal("0e999999999999").range, NumberRange::kFits);
}

TEST(EncodeDecimal, LongNumeralsAreReadWhole) {
  const std::string many_digits(100'000, '9');
  EXPECT_EQ(EncodeDecimal(many_digits).range, NumberRange::kTooBig);
  EXPECT_EQ(Hex(EncodeDecimal("0." + std::string(50, '0') + "1e51").form), "00 00 01 00 00");
  EXPECT_EQ(Hex(EncodeDecimal("0.5" + std::string(5000, '0')).form), "80 00 00 00 00");
}

}  // namespace
}  // namespace converter
