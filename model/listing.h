// The listing: the main text and the subroutine text, each exactly what its
// code box holds (CR LF line breaks, every line starting with its CR LF), and
// a revision that every change renews.
//
// A Listing is a value: its texts are shared immutable chunks (see
// model/chunked_text.h), so a copy costs a few pointers and shares every
// chunk; an append copies at most the last chunk. Not thread-safe.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/blocks.h"
#include "model/chunked_text.h"
#include "model/line_numbers.h"

namespace model {

enum class ListingPart {
  kMain,         // the code box of the drawing's program
  kSubroutines,  // the code box of the subroutines (the spray's)
};

class Listing {
 public:
  // Both texts empty, revision 0.
  Listing() = default;

  // A change that leaves both texts as they were (an empty append, a
  // replace by the same text, clearing empty texts) changes nothing, the
  // revision included.
  void Append(ListingPart part, std::string_view text);
  // The user's own edit in a code box: the text becomes `text` whole. The
  // chunks it shares with the old text at its start and its end stay
  // shared. Costs the text's length.
  void ReplaceByUser(ListingPart part, std::string_view text);
  void Clear();  // both texts
  void Clear(ListingPart part);

  // The text (costs its length, as for a save).
  std::string Text(ListingPart part) const;
  // The text from `offset` to its end (costs that part's length).
  std::string TextFrom(ListingPart part, std::size_t offset) const;
  std::size_t Length(ListingPart part) const;
  const ChunkedText& Chunks(ListingPart part) const;

  // Renewed by every change: a number that no listing in this program was
  // given before, so a revision seen once stands for that content alone.
  // Copies keep it. 0 for a listing never changed.
  std::uint64_t Revision() const { return revision_; }

  // Whether a line of the main text has this number (see
  // model/line_numbers.h for what a line's number is). Costs a few steps
  // whatever the listing's length.
  bool HoldsMainLine(double number) const { return main_numbers_.Holds(number); }

  // The offset of the first byte where the two listings' texts of `part`
  // differ: the shorter one's length when one begins with the other, the
  // length when they are equal. Shared chunks are skipped by pointer, so
  // the cost does not depend on how much of the text they share.
  static std::size_t FirstDifference(ListingPart part, const Listing& a, const Listing& b);

  // Visits both texts' chunks and the line number set.
  void VisitBlocks(BlockVisitor& visitor) const;

  // Equal when both texts are; revisions are not compared.
  friend bool operator==(const Listing& a, const Listing& b);

 private:
  ChunkedText& Writable(ListingPart part);
  void Changed();  // a new revision

  ChunkedText main_;
  ChunkedText subroutines_;
  LineNumbers main_numbers_;
  std::uint64_t revision_ = 0;
};

}  // namespace model
