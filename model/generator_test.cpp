// The listing writer: numbered lines, bare numbers the generator continues,
// the subroutine counter, the open lines, and never a line number twice.
#include "model/generator.h"

#include <gtest/gtest.h>

#include "model/listing.h"

namespace model {
namespace {

struct Written {
  Written() {
    generator.LineNumber = 10;
    generator.LineIncrement = 2;
    generator.SubLineNumber = 9000;
  }
  ListingWriter Writer() { return ListingWriter(listing, generator); }
  std::string Main() const { return listing.Text(ListingPart::kMain); }

  Listing listing;
  Generator generator;
};

TEST(ListingWriter, NumberedLinesStartWithALineBreak) {
  Written w;
  w.Writer().AppendNumberedLine(" PLOT 1,2");
  w.Writer().Append(": DRAW 3,4");
  EXPECT_EQ(w.generator.LineNumber, 10) << "appending never advances";
  w.Writer().AdvanceLineNumber();
  w.Writer().AppendNumberedLine(" CLS");
  EXPECT_EQ(w.Main(), "\r\n10 PLOT 1,2: DRAW 3,4\r\n12 CLS");
}

TEST(ListingWriter, WritesTheCountersAsTheyAre) {
  const struct {
    double line, increment;
    const char* text;
  } cases[] = {
      {0.5, 1, "\r\n.5 A\r\n1.5 A"},
      {-10, 5, "\r\n-10 A\r\n-5 A"},
      {20, 0, "\r\n20 A\r\n20 A"},
      {9999, 10, "\r\n9999 A\r\n10009 A"},
  };
  for (const auto& c : cases) {
    Written w;
    w.generator.LineNumber = c.line;
    w.generator.LineIncrement = c.increment;
    for (int i = 0; i < 2; ++i) {
      w.Writer().AppendNumberedLine(" A");
      w.Writer().AdvanceLineNumber();
    }
    EXPECT_EQ(w.Main(), c.text);
  }
}

TEST(ListingWriter, SubroutineLinesAdvanceTheirOwnCounter) {
  Written w;
  w.generator.LineIncrement = 10;
  w.Writer().AppendSubroutineLine(" RETURN");
  w.Writer().AppendSubroutineLine(" STOP");
  EXPECT_EQ(w.listing.Text(ListingPart::kSubroutines), "\r\n9000 RETURN\r\n9010 STOP");
  EXPECT_EQ(w.generator.SubLineNumber, 9020);
  EXPECT_EQ(w.generator.LineNumber, 10);
  EXPECT_EQ(w.Main(), "");
}

TEST(ListingWriter, ALineStartedOnTheLastStartedNumberTakesTheNextOne) {
  // Both ways of starting a line count, in either order; a line whose
  // number was advanced to first is left as it is.
  Written w;
  w.Writer().AppendNumberedLine(" PLOT 1,1: DRAW 2,2:");  // left open on 10
  w.Writer().StartBareNumberedLine();                     // would be a second 10
  w.Writer().Append(" DRAW 3,3");
  w.Writer().AppendNumberedLine(" CIRCLE 5,5,5");  // would be a second 12
  w.Writer().AdvanceLineNumber();
  w.Writer().AppendNumberedLine(" PLOT 0,0");  // 16, advanced to already
  EXPECT_EQ(w.Main(),
            "\r\n10 PLOT 1,1: DRAW 2,2:\r\n12 DRAW 3,3\r\n14 CIRCLE 5,5,5\r\n16 PLOT 0,0");
  EXPECT_EQ(w.generator.LineNumber, 16);
}

// A number the main listing holds, typed by hand or set again in the
// settings, is never used twice: the next free one is.
TEST(ListingWriter, ANumberTheListingHoldsIsNeverUsedAgain) {
  Written w;
  w.listing.ReplaceByUser(ListingPart::kMain, "\r\n10 PRINT 1\r\n12 PRINT 2\r\n 16 PRINT 3");
  w.Writer().AppendNumberedLine(" PLOT 1,1");
  w.Writer().ForgetLastStartedLine();  // a start line set in the settings
  w.generator.LineNumber = 10;
  w.Writer().AppendNumberedLine(" PLOT 2,2");
  w.Writer().AppendNumberedLine(" PLOT 3,3");
  EXPECT_EQ(
      w.Main(),
      "\r\n10 PRINT 1\r\n12 PRINT 2\r\n 16 PRINT 3\r\n14 PLOT 1,1\r\n18 PLOT 2,2\r\n20 PLOT 3,3");
  // With increment 0 no advance helps: every line carries the same number.
  w.generator.LineIncrement = 0;
  w.Writer().AppendNumberedLine(" PLOT 4,4");
  EXPECT_EQ(w.generator.LineNumber, 20);
}

// A tool's line stays open while the listing is at the revision the tool
// left; anything else written, by hand or by another tool, closes it.
TEST(ListingWriter, AnOpenLineClosesWithAnyOtherChange) {
  Written w;
  using Kind = OpenLine::Kind;
  w.Writer().AppendNumberedLine(" PLOT 1,1: DRAW 1,1:");
  w.Writer().NoteOpen(Kind::kLine);
  EXPECT_TRUE(w.Writer().IsOpen(Kind::kLine));
  EXPECT_FALSE(w.Writer().IsOpen(Kind::kChain));
  w.Writer().Append(" ");
  EXPECT_FALSE(w.Writer().IsOpen(Kind::kLine)) << "written by another";
  w.Writer().NoteOpen(Kind::kLine);
  w.listing.ReplaceByUser(ListingPart::kMain, w.Main());
  EXPECT_TRUE(w.Writer().IsOpen(Kind::kLine)) << "an edit that changed nothing";
  w.listing.ReplaceByUser(ListingPart::kMain, w.Main() + " ");
  EXPECT_FALSE(w.Writer().IsOpen(Kind::kLine)) << "the user's edit";
  w.Writer().NoteOpen(Kind::kLine);
  w.listing.ReplaceByUser(ListingPart::kMain, "");
  w.Writer().NoteOpen(Kind::kLine);
  EXPECT_FALSE(w.Writer().IsOpen(Kind::kLine)) << "an empty listing has no line to go on";
}

}  // namespace
}  // namespace model
