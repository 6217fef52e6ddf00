#include "model/line_numbers.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace model {
namespace {

// What each text holds, read whole and read in two pieces cut at every
// place (a line may arrive in pieces: a number, then its statements).
TEST(LineNumbers, ReadsANumberAsTheConverterDoesWhereverTheTextIsCut) {
  const struct {
    std::string text;
    std::vector<double> held, not_held;
  } cases[] = {
      {"\r\n10 PLOT 1,1\r\n20 DRAW 3,4", {10, 20}, {1, 3, 4, 30}},
      {"  \t0120 PLOT", {120}, {12, 1200}},  // blanks and leading zeros
      {"\r\n12.5 PLOT\r\n7. REM\r\n1E3 REM\r\n2e+5 REM\r\n3E-1", {}, {12, 7, 1, 2, 3, 1000}},
      {"\r\n12E REM\r\n13e+ REM\r\n14EX\r\n15E", {12, 13, 14, 15}, {}},  // no exponent digit
      {"\r\n-5 REM\r\n.5\r\nPLOT 1\r\n0 REM\r\n 000", {}, {5, 1, 0}},
      {"\n30\r40\r\n\r\n50", {30, 40, 50}, {}},  // CR, LF and CR LF breaks; the last line too
      {"\r\n60PLOT\r\n70:\r\n80\"", {60, 70, 80}, {}},
      {"\r\n123456789012\r\n4503599627370495\r\n4503599627370496\r\n99999999999999999999",
       {123456789012.0, 4503599627370495.0},
       {4503599627370496.0, 1e20}},
  };
  for (const auto& c : cases) {
    for (std::size_t cut = 0; cut <= c.text.size(); ++cut) {
      LineNumbers numbers;
      numbers.Read(c.text.substr(0, cut));
      numbers.Read(c.text.substr(cut));
      for (double n : c.held)
        EXPECT_TRUE(numbers.Holds(n)) << c.text << " cut " << cut << ": " << n;
      for (double n : c.not_held) {
        EXPECT_FALSE(numbers.Holds(n)) << c.text << " cut " << cut << ": " << n;
      }
    }
  }
}

TEST(LineNumbers, TheLastLineCountsUntilItsNumeralTurnsOutNotToBeOne) {
  LineNumbers numbers;
  numbers.Read("\r\n25");
  EXPECT_TRUE(numbers.Holds(25));
  numbers.Read(".5");
  EXPECT_FALSE(numbers.Holds(25));
  numbers.Read("\r\n26");
  EXPECT_TRUE(numbers.Holds(26));
  numbers.Read("7");
  EXPECT_FALSE(numbers.Holds(26));
  EXPECT_TRUE(numbers.Holds(267));
}

TEST(LineNumbers, AsksOnlyForWholeNumbersInRange) {
  LineNumbers numbers;
  numbers.Read("\r\n1\r\n9999\r\n10000\r\n1000000");
  for (double n : {1.0, 9999.0, 10000.0, 1e6}) EXPECT_TRUE(numbers.Holds(n)) << n;
  for (double n : {0.5, 1.5, 0.0, -1.0, 1e300, -1e300, 2e6}) EXPECT_FALSE(numbers.Holds(n)) << n;
  EXPECT_FALSE(numbers.Holds(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_FALSE(numbers.Holds(std::numeric_limits<double>::infinity()));
  numbers.Clear();
  EXPECT_FALSE(numbers.Holds(1));
}

// A copy keeps what it held when more is read into the original, and the
// two compare by the numbers they hold.
TEST(LineNumbers, ACopyIsAValue) {
  LineNumbers numbers;
  numbers.Read("\r\n10 PLOT\r\n20 PLOT");
  const LineNumbers copy = numbers;
  numbers.Read("\r\n5000000 PLOT\r\n30 PLOT");  // grows the tree, then adds beside 10 and 20
  EXPECT_TRUE(copy.Holds(10));
  EXPECT_FALSE(copy.Holds(30));
  EXPECT_FALSE(copy.Holds(5000000));
  EXPECT_TRUE(numbers.Holds(30));
  EXPECT_TRUE(numbers.Holds(5000000));
  EXPECT_FALSE(copy == numbers);
  LineNumbers again;
  again.Read("\r\n10 PLOT\r\n20 PLOT\r\n5000000 PLOT\r\n30 PLOT");
  EXPECT_TRUE(again == numbers);
}

}  // namespace
}  // namespace model
