#include "model/drawing.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "model/history.h"

namespace model {
namespace {

constexpr ui::Rgb kInk{0, 0, 215};

std::string LineText(int number) {
  return "\r\n" + std::to_string(number) + " PLOT " + std::to_string(number % 256) +
         ",20: DRAW 30,40";
}

// A LINE stroke as the editor makes it: the pixels and the listing's line.
void Stroke(Drawing& drawing, int n) {
  const int x = n % 200, y = n % 130;
  drawing.canvas.DrawLine(x, y, x + 50, y + 40, kInk);
  drawing.listing.Append(ListingPart::kMain, LineText(n * 10));
}

TEST(Drawing, EqualWhenEveryPartIsEqualWhateverTheRevisionOrTheSharing) {
  Drawing a, b;
  EXPECT_TRUE(a == b);
  Stroke(a, 3);
  Stroke(b, 3);
  EXPECT_NE(a.listing.Revision(), b.listing.Revision());
  EXPECT_TRUE(a == b);
  b.code_generation = true;
  EXPECT_FALSE(a == b);
  b = a;
  b.canvas.SetPixel(0, 0, b.canvas.Pixel(0, 0));  // ink where there was none
  EXPECT_FALSE(a == b);
  b = a;
  b.listing.Append(ListingPart::kSubroutines, "\r\n9000 RETURN");
  EXPECT_FALSE(a == b);
}

// Strokes on a long listing, one step each, undone and redone: the document
// comes back exactly, and a stroke's step shares all but what it changed.
TEST(Drawing, StrokesUndoAndRedoExactlyOnALongListing) {
  Drawing drawing;
  drawing.canvas.SetTemplate(
      std::make_shared<const ui::Image>(ui::SolidImage(256, 176, {9, 9, 9})));
  for (int n = 1; n <= 100'000; ++n) drawing.listing.Append(ListingPart::kMain, LineText(n));
  History<Drawing> history(drawing);
  std::vector<Drawing> states{drawing};
  for (int n = 1; n <= 250; ++n) {
    Transaction<Drawing> stroke(history, drawing, "LINE");
    Stroke(drawing, 100'000 + n);
    states.push_back(drawing);
  }
  EXPECT_EQ(history.UndoSteps(), 250u);  // two hundred and more fit in the default limit
  // Each step holds alone a few tiles, bands, a table and the listing's last
  // chunk with its group: well under 20 KB.
  EXPECT_LT(history.UnsharedBytes(), 250u * 20'000u);

  for (int n = 250; n > 0; n -= 50) {
    for (int i = 0; i < 50; ++i) ASSERT_TRUE(history.Undo(drawing));
    EXPECT_TRUE(drawing == states[static_cast<std::size_t>(n - 50)]) << n;
  }
  const std::size_t shown = drawing.listing.Length(ListingPart::kMain);
  for (int i = 0; i < 250; ++i) ASSERT_TRUE(history.Redo(drawing));
  EXPECT_TRUE(drawing == states.back());
  EXPECT_EQ(Listing::FirstDifference(ListingPart::kMain, states.front().listing, drawing.listing),
            shown);
}

TEST(Drawing, AFailedEditLeavesTheDocumentAsItWas) {
  Drawing drawing;
  History<Drawing> history(drawing);
  Stroke(drawing, 1);
  history.Commit("LINE", drawing);
  const Drawing before = drawing;
  EXPECT_THROW(
      {
        Transaction<Drawing> edit(history, drawing, "fill");
        drawing.canvas.HorizontalRun(0, 255, 100, kInk);
        drawing.listing.Append(ListingPart::kMain, LineText(20));
        throw std::runtime_error("stopped");
      },
      std::runtime_error);
  EXPECT_TRUE(drawing == before);
  EXPECT_EQ(drawing.listing.Revision(), before.listing.Revision());
  EXPECT_FALSE(drawing.listing.HoldsMainLine(20));
  EXPECT_EQ(history.UndoSteps(), 1u);
}

}  // namespace
}  // namespace model
