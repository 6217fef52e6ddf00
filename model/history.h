// Undo and redo: a list of steps {label, snapshot} with a cursor, and a
// Transaction that turns a piece of work on the document into one step.
//
// The history stores whole snapshots of the document, not inverse commands;
// snapshots share their storage with each other and with the document (see
// model/blocks.h), so a step holds alone only what it changed. The snapshot
// type is a value with copies, operator== and
// `void VisitBlocks(BlockVisitor&) const` (model::Drawing is one); the
// history knows nothing of its fields.
//
// Entry 0 is the state before any step; the cursor stands on the entry the
// document is in (outside a transaction the document equals Current()).
//
// The byte limit applies to the memory the entries hold that the entry at
// the cursor does not share (each shared block counted once, plus each
// other entry's own size and label): after each commit the oldest steps are
// dropped until that fits, never the entry at the cursor. With steps of
// strokes (a few KB each) the default limit keeps thousands of steps.
//
// Not thread-safe; one history belongs to one document.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <string>
#include <utility>

#include "model/blocks.h"

namespace model {

// How a commit joins the steps before it. A joined step takes the new
// snapshot and label; Undo takes it back whole.
enum class Merge {
  kNone,  // a step of its own
  // Joins the step at the cursor when that one was committed as kRun too and
  // no Undo, Redo or EndRun came between: the user's typing, one step until
  // the code box loses the focus.
  kRun,
  // A step that the next commit joins, whatever its own merge, unless an
  // Undo, Redo or EndRun comes first: a mode click and the stroke after it.
  kWithNext,
};

template <class Snapshot>
class Transaction;

template <class Snapshot>
class History {
 public:
  static constexpr std::size_t kDefaultLimit = std::size_t{64} << 20;  // 64 MB

  explicit History(Snapshot initial, std::size_t limit = kDefaultLimit) : limit_(limit) {
    Reset(std::move(initial));
  }
  History(const History&) = delete;
  History& operator=(const History&) = delete;

  // Forgets every step: `initial` is the only entry.
  void Reset(Snapshot initial) {
    entries_.clear();
    census_ = {};
    entries_.push_back({std::string(), std::move(initial)});
    census_.Add(entries_.back().snapshot);
    cursor_ = 0;
    own_bytes_ = OwnBytes(entries_.back());
    open_ = Open::kNo;
    tracking_ = false;
    at_cursor_ = {};
    ++moves_;
  }

  // A new step after the cursor holding `snapshot` (the document as the
  // work left it), or the step at the cursor joined (see Merge). The steps
  // after the cursor (what Redo would bring back) are dropped first.
  void Commit(std::string label, Snapshot snapshot, Merge merge = Merge::kNone) {
    DropAfterCursor();
    const bool join =
        cursor_ > 0 && (open_ == Open::kNext || (open_ == Open::kRun && merge == Merge::kRun));
    // What the new entry shares with the others is counted on before the
    // old one is let go, so the count costs what they differ in.
    Entry entry{std::move(label), std::move(snapshot)};
    census_.Add(entry.snapshot);
    if (tracking_) {
      at_cursor_.Add(entry.snapshot);
      at_cursor_.Remove(entries_[cursor_].snapshot);
    }
    if (join) {
      census_.Remove(entries_[cursor_].snapshot);
      own_bytes_ -= OwnBytes(entries_[cursor_]);
      entries_[cursor_] = std::move(entry);
    } else {
      entries_.push_back(std::move(entry));
      ++cursor_;
    }
    own_bytes_ += OwnBytes(entries_[cursor_]);
    open_ = merge == Merge::kRun ? Open::kRun : merge == Merge::kWithNext ? Open::kNext : Open::kNo;
    ++moves_;
    Trim();
  }

  // The entry at the cursor takes `snapshot` in its place, with its label:
  // work that completes that step after it was committed (the colours a
  // run of the program it wrote left), as no step of its own. The steps
  // after the cursor and whether a step joins it stay as they were. Refused
  // (false) while a transaction is open.
  bool Amend(Snapshot snapshot) {
    if (transactions_ > 0) return false;
    Entry entry{entries_[cursor_].label, std::move(snapshot)};
    census_.Add(entry.snapshot);
    if (tracking_) {
      at_cursor_.Add(entry.snapshot);
      at_cursor_.Remove(entries_[cursor_].snapshot);
    }
    census_.Remove(entries_[cursor_].snapshot);
    own_bytes_ -= OwnBytes(entries_[cursor_]);
    entries_[cursor_] = std::move(entry);
    own_bytes_ += OwnBytes(entries_[cursor_]);
    Trim();
    return true;
  }

  // No step joins the step at the cursor any more (a code box lost the
  // focus).
  void EndRun() { open_ = Open::kNo; }

  // Undo and Redo are refused (false) while a transaction is open.
  bool CanUndo() const { return cursor_ > 0 && transactions_ == 0; }
  bool CanRedo() const { return cursor_ + 1 < entries_.size() && transactions_ == 0; }
  // The document goes back to the entry before the cursor, which becomes
  // the cursor; false, and nothing changes, when there is none.
  bool Undo(Snapshot& document) {
    if (!CanUndo()) return false;
    document = entries_[cursor_ - 1].snapshot;
    Move(cursor_ - 1);
    return true;
  }
  // The document goes on to the entry after the cursor.
  bool Redo(Snapshot& document) {
    if (!CanRedo()) return false;
    document = entries_[cursor_ + 1].snapshot;
    Move(cursor_ + 1);
    return true;
  }

  // The label of the step Undo takes back, and of the one Redo brings; empty
  // when there is none.
  const std::string& UndoLabel() const { return cursor_ > 0 ? entries_[cursor_].label : none_; }
  const std::string& RedoLabel() const {
    return cursor_ + 1 < entries_.size() ? entries_[cursor_ + 1].label : none_;
  }
  // The entry at the cursor.
  const Snapshot& Current() const { return entries_[cursor_].snapshot; }
  // Entry `k` (0 to UndoSteps() + RedoSteps()): the document after k steps.
  const Snapshot& At(std::size_t k) const { return entries_.at(k).snapshot; }
  std::size_t UndoSteps() const { return cursor_; }
  std::size_t RedoSteps() const { return entries_.size() - 1 - cursor_; }
  // Counts the commits, undos, redos and resets so far (amends are none):
  // work that belongs to the step just committed sees by it whether that
  // step is still the one at the cursor.
  std::uint64_t Moves() const { return moves_; }

  // Work that came after the steps it belongs to (a result computed in the
  // background): `amend` changes the snapshot of entry `first` and of every
  // entry after it, in order; the memory counts follow. Not inside a
  // transaction; the caller brings the document in line with Current().
  template <class Amend>
  void AmendFrom(std::size_t first, Amend amend) {
    for (std::size_t k = first; k < entries_.size(); ++k) {
      Snapshot& snapshot = entries_[k].snapshot;
      census_.Remove(snapshot);
      if (tracking_ && k == cursor_) at_cursor_.Remove(snapshot);
      amend(snapshot);
      census_.Add(snapshot);
      if (tracking_ && k == cursor_) at_cursor_.Add(snapshot);
    }
    Trim();
  }

  // The memory the entries hold that the entry at the cursor does not share.
  std::size_t UnsharedBytes() const {
    std::size_t cursor_bytes = 0;
    if (tracking_) {
      cursor_bytes = at_cursor_.Bytes();
    } else {
      BlockCensus at_cursor;  // a look at every block of the entry
      at_cursor.Add(entries_[cursor_].snapshot);
      cursor_bytes = at_cursor.Bytes();
    }
    return census_.Bytes() - cursor_bytes + own_bytes_ - OwnBytes(entries_[cursor_]);
  }
  std::size_t Limit() const { return limit_; }
  // Drops the oldest steps at once until the new limit holds.
  void SetLimit(std::size_t bytes) {
    limit_ = bytes;
    Trim();
  }
  bool InTransaction() const { return transactions_ > 0; }

 private:
  friend class Transaction<Snapshot>;
  struct Entry {
    std::string label;
    Snapshot snapshot;
  };
  enum class Open { kNo, kRun, kNext };

  static std::size_t OwnBytes(const Entry& entry) { return sizeof(Entry) + entry.label.capacity(); }
  void DropAfterCursor() {
    while (entries_.size() > cursor_ + 1) {
      census_.Remove(entries_.back().snapshot);
      own_bytes_ -= OwnBytes(entries_.back());
      entries_.pop_back();
    }
  }
  // While the entry at the cursor is tracked, a move costs what the two
  // entries do not share.
  void Move(std::size_t to) {
    if (tracking_) {
      at_cursor_.Add(entries_[to].snapshot);
      at_cursor_.Remove(entries_[cursor_].snapshot);
    }
    cursor_ = to;
    open_ = Open::kNo;
    ++moves_;
  }
  // Drops the oldest entries while the limit does not hold, never the one
  // at the cursor. Everything the entries hold, each block once, bounds
  // what they hold apart from the cursor's: until that reaches the limit
  // nothing needs counting, and from then on the blocks of the entry at the
  // cursor are tracked.
  void Trim() {
    if (census_.Bytes() + own_bytes_ <= limit_) return;
    if (!tracking_) {
      at_cursor_.Add(entries_[cursor_].snapshot);
      tracking_ = true;
    }
    while (UnsharedBytes() > limit_ && cursor_ > 0) {
      census_.Remove(entries_.front().snapshot);
      own_bytes_ -= OwnBytes(entries_.front());
      entries_.pop_front();
      --cursor_;
    }
  }

  std::deque<Entry> entries_;
  std::size_t cursor_ = 0;
  std::uint64_t moves_ = 0;
  Open open_ = Open::kNo;
  BlockCensus census_;
  std::size_t limit_;
  std::size_t own_bytes_ = 0;  // every entry's own size and label
  BlockCensus at_cursor_;      // the blocks of the entry at the cursor, while tracked
  bool tracking_ = false;
  int transactions_ = 0;
  const std::string none_;
};

// One piece of work on the document as one step. It takes the document's
// state when it begins; when it ends, it commits a step if the document
// changed (nothing when it did not), or, when the work threw, restores the
// document and commits nothing.
//
// A transaction begun while another on the same history is open is nested:
// it commits nothing of its own (the outermost commits the whole work under
// its own label), but a rollback still restores the state at its own start.
// Transactions end in the reverse order of their start.
template <class Snapshot>
class Transaction {
 public:
  Transaction(History<Snapshot>& history, Snapshot& document, std::string label,
              Merge merge = Merge::kNone)
      : history_(history),
        document_(document),
        before_(document),
        label_(std::move(label)),
        merge_(merge),
        nested_(history.transactions_ > 0),
        exceptions_(std::uncaught_exceptions()) {
    ++history_.transactions_;
  }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  // Finish when the work ended normally, Rollback when an exception is
  // leaving the scope. Should the commit itself fail (memory), the document
  // is restored, as the history holds it.
  ~Transaction() {
    if (!open_) return;
    if (std::uncaught_exceptions() > exceptions_) {
      Rollback();
      return;
    }
    try {
      Finish();
    } catch (...) {
      Close();
      document_ = std::move(before_);
    }
  }

  // Ends the transaction now: the step is committed if the document changed
  // (by the outermost transaction only). Later changes to the document are
  // no part of it; the destructor does nothing more.
  void Finish() {
    if (!open_) return;
    if (!nested_ && !(document_ == before_)) history_.Commit(label_, document_, merge_);
    Close();
  }
  // Ends the transaction now: the document goes back to its state at the
  // start; nothing is committed.
  void Rollback() {
    if (!open_) return;
    Close();
    document_ = std::move(before_);
  }

  bool Nested() const { return nested_; }
  // The document's state when the transaction began.
  const Snapshot& Before() const { return before_; }

 private:
  void Close() {
    open_ = false;
    --history_.transactions_;
  }

  History<Snapshot>& history_;
  Snapshot& document_;
  Snapshot before_;
  std::string label_;
  Merge merge_;
  bool nested_;
  bool open_ = true;
  int exceptions_;
};

}  // namespace model
