#include "model/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace model {
namespace {

TEST(FormatNumber, WritesPlainDecimalNumerals) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {40, "40"},
      {-40, "-40"},
      {0.5, ".5"},
      {-0.5, "-.5"},
      {12.5, "12.5"},
      {9999, "9999"},
      {1e14, "100000000000000"},
      {0.25, ".25"},
      {1.0 / 3, ".333333333333333"},
      {0.0001, ".0001"},
      {-0.0, "0"},
      {123456789012345, "123456789012345"},
      {1e15, "1E+15"},
      {1234567890123456, "1.23456789012346E+15"},
      {1e-6, "1E-06"},
      {-2.5e-7, "-2.5E-07"},
      {1e100, "1E+100"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value), c.text) << c.value;
}

TEST(FormatNumber, SinglePrecisionKeepsSevenDigits) {
  EXPECT_EQ(FormatNumber(0.1f), ".1");
  EXPECT_EQ(FormatNumber(175.0f - 3.0f), "172");
  EXPECT_EQ(FormatNumber(1234567.0f), "1234567");
  EXPECT_EQ(FormatNumber(12345678.0f), "1.234568E+07");
  EXPECT_EQ(FormatNumber(-12.75f), "-12.75");
}

TEST(FormatNumber, NonFiniteValuesWriteZero) {
  EXPECT_EQ(FormatNumber(std::numeric_limits<double>::infinity()), "0");
  EXPECT_EQ(FormatNumber(std::nan("")), "0");
}

TEST(FormatPadded, BlankBeforeZeroAndPositiveValuesOnly) {
  EXPECT_EQ(FormatPadded(40.0), " 40");
  EXPECT_EQ(FormatPadded(-40.0), "-40");
  EXPECT_EQ(FormatPadded(0.0), " 0");
  EXPECT_EQ(FormatPadded(0.5), " .5");
  EXPECT_EQ(FormatPadded(100.0f), " 100");
  EXPECT_EQ(FormatPadded(-5.0f), "-5");
}

TEST(TextValue, ReadsTheLeadingNumber) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"120", 120},       {"1 20", 120},  {"12.5", 12.5},
      {"30x", 30},        {"abc", 0},     {"", 0},
      {"  10  ", 10},     {"\t1\n2", 12}, {"-7", -7},
      {"- 7", -7},        {"+8", 8},      {".5", 0.5},
      {"-.5", -0.5},      {"1.2.3", 1.2}, {"1,5", 1},
      {"1e3", 1000},      {"1E+2", 100},  {"2.5e-1", 0.25},
      {"1D2", 100},       {"1e", 1},      {"1e+", 1},
      {"-", 0},           {".", 0},       {"e5", 0},
      {"1 e 2", 100},     {"&HFF", 255},  {"&hff", 255},
      {"&H7FFF", 32767},  {"&HFFFF", -1}, {"&H10000", 65536},
      {"&HFFFFFFFF", -1}, {"&O17", 15},   {"&o777", 511},
      {"&H", 0},          {"&HG", 0},     {"&H1FFFFFFFF", 0},
      {"1e400", 0},       {"\r5", 0},     {"00012", 12},
  };
  for (const auto& c : cases) EXPECT_EQ(TextValue(c.text), c.value) << '"' << c.text << '"';
}

TEST(TextValue, RoundTripsWhatFormatNumberWrites) {
  for (double v : {0.0, 10.0, -3.0, 0.5, 12.25, 8990.0, 1e15, -2.5e-7}) {
    EXPECT_EQ(TextValue(FormatNumber(v)), v) << v;
  }
}

}  // namespace
}  // namespace model
