#include "model/listing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace model {
namespace {

constexpr ListingPart kMain = ListingPart::kMain;
constexpr ListingPart kSubroutines = ListingPart::kSubroutines;

// The plain model: two strings; the numbers of a text's lines found by
// reading it whole, line by line (digits after the blanks, not followed by
// a point or an exponent).
struct Plain {
  std::string main, subroutines;
  std::string& Of(ListingPart part) { return part == kMain ? main : subroutines; }
  const std::string& Of(ListingPart part) const { return part == kMain ? main : subroutines; }
};

std::set<std::uint64_t> NumbersOf(const std::string& text) {
  std::set<std::uint64_t> numbers;
  std::size_t from = 0;
  while (from <= text.size()) {
    std::size_t end = text.find_first_of("\r\n", from);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(from, end - from);
    std::size_t i = line.find_first_not_of(" \t");
    std::uint64_t value = 0;
    std::size_t digits = 0;
    for (; i != std::string::npos && i < line.size() && std::isdigit(line[i]) && digits < 15;
         ++i, ++digits) {
      value = value * 10 + static_cast<std::uint64_t>(line[i] - '0');
    }
    const bool exponent =
        i != std::string::npos && i + 1 < line.size() && (line[i] == 'E' || line[i] == 'e') &&
        (std::isdigit(line[i + 1]) || ((line[i + 1] == '+' || line[i + 1] == '-') &&
                                       i + 2 < line.size() && std::isdigit(line[i + 2])));
    const bool point = i != std::string::npos && i < line.size() && line[i] == '.';
    if (digits > 0 && value > 0 && !exponent && !point) numbers.insert(value);
    from = end + 1;
  }
  return numbers;
}

std::size_t PlainDifference(const std::string& a, const std::string& b) {
  const auto ends = std::mismatch(a.begin(), a.begin() + std::min(a.size(), b.size()), b.begin());
  return static_cast<std::size_t>(ends.first - a.begin());
}

// Random appends of generated and typed lines (pieces of them too), the
// user's edits and clears of either text, against the plain model: the
// texts, the line numbers held, the revision (renewed by every change and
// only then), and the first difference with every copy kept on the way.
TEST(ListingRandom, BehavesAsTwoPlainStrings) {
  std::mt19937 random(116);
  const auto pick = [&](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
  };
  const char* const pieces[] = {"\r\n", ": ", " PLOT 3,4", "DRAW 1,-1", "0",  "7",  ".",
                                "E",    "+",  " ",         "\t",        "\r", "\n", "REM x"};
  Listing listing;
  Plain plain;
  std::vector<std::pair<Listing, Plain>> copies;
  for (int step = 0; step < 1500; ++step) {
    const ListingPart part = pick(4) == 0 ? kSubroutines : kMain;
    const std::uint64_t revision = listing.Revision();
    const Plain before = plain;
    const std::size_t what = pick(30);
    if (what < 18) {
      std::string text;
      if (pick(2) == 0) text = "\r\n" + std::to_string(pick(3) == 0 ? pick(20'000) : pick(50));
      for (std::size_t n = pick(4); n > 0; --n) text += pieces[pick(std::size(pieces))];
      listing.Append(part, text);
      plain.Of(part) += text;
    } else if (what < 27) {
      std::string edited = plain.Of(part);
      const std::size_t at = pick(edited.size() + 1);
      edited.replace(
          at, std::min(edited.size() - at, pick(12)),
          pick(2) == 0 ? std::string(pieces[pick(std::size(pieces))]) : std::to_string(pick(100)));
      listing.ReplaceByUser(part, edited);
      plain.Of(part) = edited;
    } else if (what < 29) {
      listing.Clear(part);
      plain.Of(part).clear();
    } else {
      listing.Clear();
      plain = {};
    }
    const bool changed = plain.main != before.main || plain.subroutines != before.subroutines;
    ASSERT_EQ(listing.Revision() != revision, changed) << step;
    ASSERT_EQ(listing.Text(kMain), plain.main) << step;
    ASSERT_EQ(listing.Text(kSubroutines), plain.subroutines) << step;
    ASSERT_EQ(listing.Length(kMain), plain.main.size());
    if (pick(10) == 0 || step == 1499) {
      const std::set<std::uint64_t> numbers = NumbersOf(plain.main);
      for (std::uint64_t n = 1; n < 20'000; ++n) {
        ASSERT_EQ(listing.HoldsMainLine(static_cast<double>(n)), numbers.count(n) > 0)
            << step << ": line " << n << " in " << plain.main;
      }
    }
    for (const auto& [copy, copied] : copies) {
      for (ListingPart p : {kMain, kSubroutines}) {
        ASSERT_EQ(Listing::FirstDifference(p, copy, listing),
                  PlainDifference(copied.Of(p), plain.Of(p)))
            << step;
      }
      ASSERT_EQ(copy == listing,
                copied.main == plain.main && copied.subroutines == plain.subroutines);
    }
    if (pick(40) == 0) copies.emplace_back(listing, plain);
  }
}

TEST(Listing, RevisionsAreNeverHandedOutTwice) {
  Listing a, b;
  EXPECT_EQ(a.Revision(), 0u);
  a.Append(kMain, "\r\n10 PLOT 1,1");
  b.Append(kMain, "\r\n10 PLOT 1,1");
  EXPECT_NE(a.Revision(), 0u);
  EXPECT_NE(a.Revision(), b.Revision());
  EXPECT_TRUE(a == b);  // the texts, not the revisions
  const Listing copy = a;
  EXPECT_EQ(copy.Revision(), a.Revision());
  a.Clear();
  a.Append(kMain, "\r\n10 PLOT 1,1");  // the same text again is a new revision
  EXPECT_NE(a.Revision(), copy.Revision());
}

// The hand edit of the reproduced fault: the open line typed away, then a
// new line: the numbers held follow the text as the user left it.
TEST(Listing, AHandEditRebuildsTheLineNumbers) {
  Listing listing;
  listing.Append(kMain, "\r\n10 PAPER 7: CLS\r\n12 PLOT 30,145: DRAW 10,-10");
  EXPECT_TRUE(listing.HoldsMainLine(12));
  listing.ReplaceByUser(kMain, "\r\n10 PAPER 7: CLS\r\n");
  EXPECT_FALSE(listing.HoldsMainLine(12));
  EXPECT_TRUE(listing.HoldsMainLine(10));
  listing.ReplaceByUser(kMain, "\r\n10 PAPER 7: CLS\r\n114 PRINT \"hola\"");
  EXPECT_TRUE(listing.HoldsMainLine(114));
  listing.Append(kSubroutines, "\r\n9000 RETURN");  // the subroutines are not the main listing
  EXPECT_FALSE(listing.HoldsMainLine(9000));
}

TEST(Listing, TextFromAnOffsetIsTheTailABoxLacks) {
  Listing shown;
  shown.Append(kMain, "\r\n10 PLOT 1,1");
  Listing now = shown;
  now.Append(kMain, ": DRAW 2,2");
  const std::size_t from = Listing::FirstDifference(kMain, shown, now);
  EXPECT_EQ(from, shown.Length(kMain));
  EXPECT_EQ(now.TextFrom(kMain, from), ": DRAW 2,2");
  EXPECT_EQ(Listing::FirstDifference(kSubroutines, shown, now), 0u);
}

}  // namespace
}  // namespace model
