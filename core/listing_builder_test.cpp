#include <gtest/gtest.h>

#include "core/test_editor.h"

namespace core {
namespace {

TEST(ListingBuilder, NumberedLinesStartWithALineBreak) {
  TestEditor t;
  t.editor.AppendNumberedLine(" PLOT 1,2");
  t.editor.AppendToListing(": DRAW 3,4");
  EXPECT_EQ(t.editor.LineNumber, 10) << "appending never advances";
  t.editor.AdvanceLineNumber();
  t.editor.AppendNumberedLine(" CLS");
  EXPECT_EQ(t.Box("Text3").Text(), "\r\n10 PLOT 1,2: DRAW 3,4\r\n12 CLS");
  EXPECT_EQ(t.editor.LineNumber, 12);
}

TEST(ListingBuilder, WritesTheCountersAsTheyAre) {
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
    TestEditor t;
    t.editor.LineNumber = c.line;
    t.editor.LineIncrement = c.increment;
    for (int i = 0; i < 2; ++i) {
      t.editor.AppendNumberedLine(" A");
      t.editor.AdvanceLineNumber();
    }
    EXPECT_EQ(t.Box("Text3").Text(), c.text);
  }
}

TEST(ListingBuilder, SubroutineLinesAdvanceTheirOwnCounter) {
  TestEditor t;
  t.editor.LineIncrement = 10;
  t.editor.AppendSubroutineLine(" RETURN");
  t.editor.AppendSubroutineLine(" STOP");
  EXPECT_EQ(t.Box("Text4").Text(), "\r\n9000 RETURN\r\n9010 STOP");
  EXPECT_EQ(t.editor.SubLineNumber, 9020);
  EXPECT_EQ(t.editor.LineNumber, 10);
  EXPECT_EQ(t.Box("Text3").Text(), "");
}

TEST(ListingBuilder, FocusAndRevealAreSeparateSteps) {
  TestEditor t;
  t.editor.AppendNumberedLine(" PLOT 0,0");
  t.Box("Text1").SetFocus();
  t.editor.RevealListingEnd();
  EXPECT_EQ(t.Box("Text3").Caret(), t.Box("Text3").Length());
  EXPECT_TRUE(t.Box("Text1").HasFocus()) << "revealing leaves the focus where it is";
  t.editor.FocusListing();
  EXPECT_TRUE(t.Box("Text3").HasFocus());
}

TEST(ListingBuilder, ABareNumberStartsALineTheGeneratorContinues) {
  TestEditor t;
  t.editor.StartBareNumberedLine();
  t.editor.AppendToListing(" DRAW 1,1");
  EXPECT_EQ(t.Box("Text3").Text(), "\r\n10 DRAW 1,1");
  EXPECT_EQ(t.editor.LinesStarted(), 1u);
  t.editor.AppendToListing(": DRAW 2,2");
  EXPECT_EQ(t.editor.LinesStarted(), 1u) << "appending starts no line";
}

TEST(ListingBuilder, ALineStartedOnTheLastStartedNumberTakesTheNextOne) {
  // Both ways of starting a line count, in either order; a line whose
  // number was advanced to first is left as it is.
  TestEditor t;
  t.editor.AppendNumberedLine(" PLOT 1,1: DRAW 2,2:");  // left open on 10
  t.editor.StartBareNumberedLine();                     // would be a second 10
  t.editor.AppendToListing(" DRAW 3,3");
  t.editor.AppendNumberedLine(" CIRCLE 5,5,5");  // would be a second 12
  t.editor.AdvanceLineNumber();
  t.editor.AppendNumberedLine(" PLOT 0,0");  // 16, advanced to already
  EXPECT_EQ(t.Box("Text3").Text(),
            "\r\n10 PLOT 1,1: DRAW 2,2:\r\n12 DRAW 3,3\r\n14 CIRCLE 5,5,5\r\n16 PLOT 0,0");
  EXPECT_EQ(t.editor.LineNumber, 16);
  EXPECT_EQ(t.editor.LinesStarted(), 4u);
}

TEST(ListingBuilder, ForgettingTheLastStartedLineUsesLineNumberAsSet) {
  TestEditor t;
  t.editor.AppendNumberedLine(" PLOT 1,1");
  t.editor.ForgetLastStartedLine();  // as the settings box does when it sets LineNumber
  t.editor.AppendNumberedLine(" PLOT 2,2");
  EXPECT_EQ(t.Box("Text3").Text(), "\r\n10 PLOT 1,1\r\n10 PLOT 2,2");
  // With increment 0 no advance helps: every line carries the same number.
  t.editor.LineIncrement = 0;
  t.editor.AppendNumberedLine(" PLOT 3,3");
  EXPECT_EQ(t.editor.LineNumber, 10);
}

TEST(ListingBuilder, GenerationFollowsTheSwitch) {
  TestEditor t;
  EXPECT_FALSE(t.editor.GenerationOn());
  t.window.Click("Check3");
  EXPECT_TRUE(t.editor.GenerationOn());
  t.window.Click("Check3");
  EXPECT_FALSE(t.editor.GenerationOn());
}

}  // namespace
}  // namespace core
