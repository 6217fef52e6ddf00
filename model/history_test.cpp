#include "model/history.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace model {
namespace {

// A small document: a number, and blocks of bytes it may share with others.
struct Doc {
  int value = 0;
  std::vector<std::shared_ptr<const std::string>> blocks;

  void VisitBlocks(BlockVisitor& visitor) const {
    for (const auto& block : blocks) visitor.Enter(block.get(), block->size());
  }
  friend bool operator==(const Doc&, const Doc&) = default;
};

Doc Valued(int value) {
  return Doc{value, {}};
}

std::shared_ptr<const std::string> Block(std::size_t bytes) {
  return std::make_shared<const std::string>(bytes, 'x');
}

TEST(History, UndoAndRedoWalkTheStepsAndANewStepDropsTheRedoBranch) {
  History<Doc> history(Valued(0));
  Doc doc = Valued(0);
  EXPECT_FALSE(history.Undo(doc));
  for (int v = 1; v <= 3; ++v) history.Commit("step " + std::to_string(v), Valued(v));
  EXPECT_EQ(history.UndoLabel(), "step 3");
  EXPECT_EQ(history.RedoLabel(), "");

  doc = Valued(3);
  ASSERT_TRUE(history.Undo(doc));
  ASSERT_TRUE(history.Undo(doc));
  EXPECT_EQ(doc.value, 1);
  EXPECT_EQ(history.Current().value, 1);
  EXPECT_EQ(history.UndoLabel(), "step 1");
  EXPECT_EQ(history.RedoLabel(), "step 2");
  ASSERT_TRUE(history.Redo(doc));
  EXPECT_EQ(doc.value, 2);
  ASSERT_TRUE(history.Undo(doc));
  ASSERT_TRUE(history.Undo(doc));
  EXPECT_EQ(doc.value, 0);
  EXPECT_FALSE(history.Undo(doc));
  EXPECT_EQ(doc.value, 0);

  history.Redo(doc);  // at 1, with 2 and 3 ahead
  history.Commit("other", Valued(10));
  EXPECT_FALSE(history.CanRedo());
  EXPECT_FALSE(history.Redo(doc));
  EXPECT_EQ(history.UndoSteps(), 2u);
  history.Undo(doc);
  EXPECT_EQ(doc.value, 1);
  history.Redo(doc);
  EXPECT_EQ(doc.value, 10);
}

TEST(History, RunsJoinUntilEndRunOrUndoAndAStepJoinsTheNextCommit) {
  History<Doc> history(Valued(0));
  Doc doc;
  history.Commit("stroke", Valued(1));
  // Typing: one step, whatever the number of keys, after the stroke's own.
  for (int v = 2; v <= 5; ++v) history.Commit("typing", Valued(v), Merge::kRun);
  EXPECT_EQ(history.UndoSteps(), 2u);
  history.EndRun();  // the box lost the focus
  history.Commit("typing", Valued(6), Merge::kRun);
  EXPECT_EQ(history.UndoSteps(), 3u);
  history.Commit("stroke", Valued(7));  // a step of its own never joins a run
  history.Commit("typing", Valued(8), Merge::kRun);
  EXPECT_EQ(history.UndoSteps(), 5u);
  history.Undo(doc);
  history.Redo(doc);  // an undo ends the run
  history.Commit("typing", Valued(9), Merge::kRun);
  EXPECT_EQ(history.UndoSteps(), 6u);

  // A mode click joins the stroke after it, which takes over the label.
  history.Commit("mode", Valued(10), Merge::kWithNext);
  history.Commit("line", Valued(11));
  EXPECT_EQ(history.UndoSteps(), 7u);
  EXPECT_EQ(history.UndoLabel(), "line");
  history.Undo(doc);
  EXPECT_EQ(doc.value, 9);
  // Undone before the stroke, the click is a step of its own.
  history.Commit("mode", Valued(12), Merge::kWithNext);
  history.Undo(doc);
  EXPECT_EQ(doc.value, 9);
  history.Redo(doc);
  history.Commit("line", Valued(13));
  EXPECT_EQ(history.UndoLabel(), "line");
  history.Undo(doc);
  EXPECT_EQ(doc.value, 12);
}

TEST(History, TheFirstStepNeverJoinsTheStateBeforeIt) {
  History<Doc> history(Valued(0));
  history.Commit("typing", Valued(1), Merge::kRun);
  history.Commit("typing", Valued(2), Merge::kRun);
  Doc doc;
  ASSERT_TRUE(history.Undo(doc));
  EXPECT_EQ(doc.value, 0);
}

// Steps of 1 MB each under a 5 MB limit: the oldest go first, the state at
// the cursor is never counted, and a block all steps share counts once.
TEST(History, TheByteLimitDropsTheOldestSteps) {
  constexpr std::size_t kMegabyte = 1 << 20;
  const auto shared = Block(50 * kMegabyte);
  History<Doc> history(Doc{0, {shared}}, 5 * kMegabyte + kMegabyte / 2);
  for (int v = 1; v <= 20; ++v) history.Commit("step", Doc{v, {shared, Block(kMegabyte)}});
  EXPECT_LE(history.UnsharedBytes(), history.Limit());
  EXPECT_GE(history.UnsharedBytes(), 5 * kMegabyte);
  EXPECT_EQ(history.UndoSteps(), 5u);
  Doc doc;
  while (history.Undo(doc)) {
  }
  EXPECT_EQ(doc.value, 15);
  // Undone, the newer steps are what the cursor does not hold.
  EXPECT_GE(history.UnsharedBytes(), 5 * kMegabyte);

  history.SetLimit(2 * kMegabyte + kMegabyte / 2);  // counts from the cursor: redo steps stay
  EXPECT_EQ(history.RedoSteps(), 5u);
  while (history.Redo(doc)) {
  }
  history.Commit("step", Doc{21, {shared, Block(kMegabyte)}});
  EXPECT_EQ(history.UndoSteps(), 2u);
  EXPECT_LE(history.UnsharedBytes(), history.Limit());
}

// Two hundred steps that share what they did not change fit easily; blocks
// a dropped redo branch held are no longer counted.
TEST(History, SharedBlocksAreCountedOnce) {
  constexpr std::size_t kBig = 1 << 20;
  std::vector<std::shared_ptr<const std::string>> blocks{Block(kBig)};
  History<Doc> history(Doc{0, blocks});
  for (int v = 1; v <= 300; ++v) {
    blocks.push_back(Block(100));
    history.Commit("step", Doc{v, blocks});
  }
  EXPECT_EQ(history.UndoSteps(), 300u);
  EXPECT_LT(history.UnsharedBytes(), 300u * 300u);  // the big block not at all
  Doc doc;
  for (int i = 0; i < 100; ++i) history.Undo(doc);
  const std::size_t with_branch = history.UnsharedBytes();
  Doc next = history.Current();
  next.blocks.push_back(Block(10));
  history.Commit("other", next);
  EXPECT_LT(history.UnsharedBytes(), with_branch);
  history.Commit("apart", Doc{-1, {Block(10)}});
  EXPECT_GE(history.UnsharedBytes(), kBig);  // the big block now only the history holds
}

// An amended step keeps its label and place: undo goes back beyond it, redo
// brings the amended snapshot, a run still joins it, the blocks it let go
// are no longer counted; refused inside a transaction.
TEST(History, AmendReplacesTheStepAtTheCursor) {
  constexpr std::size_t kBig = 1 << 20;
  History<Doc> history(Valued(0));
  history.Commit("typing", Doc{1, {Block(kBig)}}, Merge::kRun);
  ASSERT_TRUE(history.Amend(Valued(2)));
  EXPECT_EQ(history.UndoSteps(), 1u);
  EXPECT_EQ(history.UndoLabel(), "typing");
  EXPECT_EQ(history.Current(), Valued(2));
  EXPECT_LT(history.UnsharedBytes(), kBig) << "the big block went with the old snapshot";
  history.Commit("typing", Valued(3), Merge::kRun);
  EXPECT_EQ(history.UndoSteps(), 1u) << "the run still joins";
  Doc doc = Valued(3);
  ASSERT_TRUE(history.Undo(doc));
  EXPECT_EQ(doc, Valued(0));
  ASSERT_TRUE(history.Redo(doc));
  EXPECT_EQ(doc, Valued(3));
  {
    Transaction<Doc> open(history, doc, "open");
    EXPECT_FALSE(history.Amend(Valued(4)));
  }
  EXPECT_EQ(history.Current(), Valued(3));
}

// A result that came later changes its step and the steps after it, not
// those before; the memory counts follow the blocks it put in.
TEST(History, AmendFromChangesTheStepAndTheStepsAfterIt) {
  History<Doc> history(Valued(0));
  for (int v = 1; v <= 4; ++v) history.Commit("step", Valued(v));
  Doc doc;
  history.Undo(doc);  // the cursor on step 3, step 4 to redo
  const std::size_t before = history.UnsharedBytes();
  const std::shared_ptr<const std::string> dots = Block(1000);
  history.AmendFrom(2, [&](Doc& d) {
    d.value += 100;
    d.blocks.push_back(dots);
  });
  EXPECT_EQ(history.At(1).value, 1);
  EXPECT_EQ(history.At(2).value, 102);
  EXPECT_EQ(history.Current().value, 103);
  EXPECT_EQ(history.At(4).value, 104);
  EXPECT_EQ(history.UnsharedBytes(), before) << "the step at the cursor holds the block too";
  history.Undo(doc);
  history.Undo(doc);
  EXPECT_EQ(doc.value, 1);
  EXPECT_EQ(history.UnsharedBytes(), before + 1000) << "now the later steps alone, once";
}

TEST(Transaction, CommitsAStepOnlyWhenTheDocumentChanged) {
  Doc doc = Valued(0);
  History<Doc> history(doc);
  { Transaction<Doc> t(history, doc, "nothing"); }
  EXPECT_EQ(history.UndoSteps(), 0u);
  {
    Transaction<Doc> t(history, doc, "set");
    doc.value = 4;
  }
  EXPECT_EQ(history.UndoSteps(), 1u);
  EXPECT_EQ(history.UndoLabel(), "set");
  EXPECT_EQ(history.Current(), doc);
  {
    Transaction<Doc> t(history, doc, "there and back");
    doc.value = 5;
    doc.value = 4;
  }
  EXPECT_EQ(history.UndoSteps(), 1u);
}

TEST(Transaction, RestoresTheDocumentWhenTheWorkThrows) {
  Doc doc = Valued(1);
  History<Doc> history(doc);
  EXPECT_THROW(
      {
        Transaction<Doc> t(history, doc, "fails");
        doc.value = 2;
        doc.blocks.push_back(Block(3));
        throw std::runtime_error("broken");
      },
      std::runtime_error);
  EXPECT_EQ(doc, Valued(1));
  EXPECT_EQ(history.UndoSteps(), 0u);
  EXPECT_FALSE(history.InTransaction());
}

// Nested work is one step under the outer label; an inner failure caught
// inside restores only the inner part.
TEST(Transaction, NestedTransactionsMakeOneStep) {
  Doc doc = Valued(0);
  History<Doc> history(doc);
  {
    Transaction<Doc> outer(history, doc, "outer");
    doc.value = 1;
    {
      Transaction<Doc> inner(history, doc, "inner");
      EXPECT_TRUE(inner.Nested());
      doc.value = 2;
    }
    EXPECT_EQ(history.UndoSteps(), 0u);
    try {
      Transaction<Doc> inner(history, doc, "inner");
      doc.value = 3;
      throw std::runtime_error("inner");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(doc.value, 2);
  }
  EXPECT_EQ(history.UndoSteps(), 1u);
  EXPECT_EQ(history.UndoLabel(), "outer");
  EXPECT_EQ(history.Current().value, 2);
}

// A fill interrupted by a click: its transaction is finished early, as one
// step, and the click runs as its own; undo is refused while one is open.
TEST(Transaction, FinishCommitsAtOnceAndUndoWaitsForTheTransaction) {
  Doc doc = Valued(0);
  History<Doc> history(doc);
  {
    Transaction<Doc> fill(history, doc, "fill");
    doc.value = 1;
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.Undo(doc));
    EXPECT_EQ(doc.value, 1);
    fill.Finish();
    {
      Transaction<Doc> click(history, doc, "click");
      EXPECT_FALSE(click.Nested());
      doc.value = 2;
    }
  }
  EXPECT_EQ(history.UndoSteps(), 2u);
  EXPECT_EQ(history.UndoLabel(), "click");
  ASSERT_TRUE(history.Undo(doc));
  EXPECT_EQ(doc.value, 1);

  Transaction<Doc> dropped(history, doc, "dropped");
  doc.value = 7;
  dropped.Rollback();
  EXPECT_EQ(doc.value, 1);
  EXPECT_TRUE(history.CanRedo());  // nothing committed
}

}  // namespace
}  // namespace model
