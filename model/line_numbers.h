// Which line numbers a listing text holds, kept up to date as text is
// appended piece by piece (a line may arrive in several pieces) and rebuilt
// when the text is replaced.
//
// A line is what lies between line breaks (CR, LF or CR LF). Its number is
// read as the tape converter reads it: the line's blanks (spaces and tabs)
// are skipped, then the digits that follow are the number when they are a
// plain numeral, that is when no decimal point and no exponent (E or e, an
// optional sign, a digit) continue them. "  0120 PLOT" holds 120; "12.5",
// "1E3", "-5", "PLOT 1" and empty lines hold none; nor does 0. Numbers up to
// kLargest are kept (every whole number the generator writes as plain
// digits); larger ones are not.
//
// The set is a persistent radix tree of bit leaves: a copy is one pointer,
// and an added number copies the path to its leaf. Not thread-safe.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "model/blocks.h"

namespace model {

class LineNumbers {
 public:
  static constexpr std::uint64_t kLargest = (std::uint64_t{1} << 52) - 1;

  // Reads more of the text, continuing the line the last piece ended in.
  void Read(std::string_view text);
  // Forgets everything read: an empty text.
  void Clear();

  // Whether some line of the text read so far has this number, its last
  // line included even while more of it may follow. False for a number that
  // is not a whole number from 1 to kLargest.
  bool Holds(double number) const;

  void VisitBlocks(BlockVisitor& visitor) const;

  // Equal when they hold the same numbers and stand at the same place in a
  // line. Shared parts are compared by pointer.
  friend bool operator==(const LineNumbers& a, const LineNumbers& b);

 private:
  struct Node;
  enum class State : std::uint8_t {
    kBlanks,        // nothing but blanks so far on this line
    kDigits,        // the numeral's digits, value_ so far
    kExponent,      // digits, then E or e
    kExponentSign,  // digits, E, then + or -
    kDone,          // the line's number (if any) is settled
  };

  void Add(std::uint64_t number);
  bool HoldsInTree(std::uint64_t number) const;
  bool Pending() const;  // the line read last may have value_ as its number

  std::shared_ptr<Node> root_;
  int height_ = 0;  // the levels of inner nodes above the leaves
  State state_ = State::kBlanks;
  bool too_large_ = false;  // the digits so far exceed kLargest
  std::uint64_t value_ = 0;
};

}  // namespace model
