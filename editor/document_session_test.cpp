// The document session: edits as undo steps, and the presenters' rounds.
#include "editor/document_session.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace editor {
namespace {

// Records each round it is shown, and may start an edit while it presents.
struct Recorder : Presenter {
  std::vector<std::uint64_t> shown_revisions;  // `shown`'s listing revision, a round each
  int presented = 0;
  std::function<void()> during;
  void Present(const model::Drawing&, const model::Drawing& shown) override {
    shown_revisions.push_back(shown.listing.Revision());
    if (during) std::exchange(during, nullptr)();
  }
  void Presented() override { ++presented; }
};

void Write(DocumentSession& s, const std::string& text) {
  s.Edit("w", [&] { s.Document().listing.Append(model::ListingPart::kMain, text); });
}

TEST(DocumentSession, AnEditIsOneStepAndAnEditInsideItIsPartOfIt) {
  DocumentSession s;
  Recorder r;
  s.AddPresenter(r);
  s.Edit("outer", [&] {
    Write(s, "10 PLOT 1,1\r\n");
    Write(s, "20 PLOT 2,2\r\n");
  });
  EXPECT_EQ(s.History().UndoSteps(), 1u);
  EXPECT_EQ(r.presented, 1);  // the inner edits present with the outer one
  EXPECT_TRUE(s.Undo());
  EXPECT_EQ(s.Document().listing.Text(model::ListingPart::kMain), "");
  EXPECT_TRUE(s.Redo());
  EXPECT_EQ(s.Document().listing.Text(model::ListingPart::kMain), "10 PLOT 1,1\r\n20 PLOT 2,2\r\n");
  EXPECT_EQ(r.presented, 3);
}

TEST(DocumentSession, WorkThatThrowsIsTakenBackAndTheNextEditWorks) {
  DocumentSession s;
  EXPECT_THROW(s.Edit("bad",
                      [&] {
                        s.Document().listing.Append(model::ListingPart::kMain, "10 CLS\r\n");
                        throw std::runtime_error("no");
                      }),
               std::runtime_error);
  EXPECT_FALSE(s.Editing());
  EXPECT_EQ(s.Document().listing.Text(model::ListingPart::kMain), "");
  Write(s, "10 CLS\r\n");
  EXPECT_EQ(s.History().UndoSteps(), 1u);
}

TEST(DocumentSession, AnEditDuringAPresentIsShownInAnotherRoundBeforeFocusMoves) {
  DocumentSession s;
  Recorder r;
  s.AddPresenter(r);
  r.during = [&] { Write(s, "10 CLS\r\n"); };
  Write(s, "5 REM\r\n");
  ASSERT_EQ(r.shown_revisions.size(), 2u);
  // The second round starts from what the first showed.
  EXPECT_NE(r.shown_revisions[0], r.shown_revisions[1]);
  EXPECT_EQ(s.Shown().listing.Text(model::ListingPart::kMain), "5 REM\r\n10 CLS\r\n");
  EXPECT_EQ(r.presented, 1);
}

TEST(DocumentSession, TheWorkInProgressEndsBeforeAnEditBegins) {
  DocumentSession s;
  int ended = 0;
  s.SetBeforeEdit([&] { ++ended; });
  s.Edit("outer", [&] { Write(s, "10 CLS\r\n"); });
  EXPECT_EQ(ended, 1);  // once, for the outer edit only
}

}  // namespace
}  // namespace editor
