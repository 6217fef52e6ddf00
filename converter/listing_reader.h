// A Sinclair BASIC listing, from text to the program a Spectrum keeps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace converter {

// The longest program a 48K Spectrum loads with LOAD "" once it is switched
// on (RAMTOP at 65367): one byte more and it reports "4 Out of memory".
inline constexpr std::size_t kLongestProgram = 41'476;

// What is wrong with a listing: the line of the text it is about (counted
// from 1, CR LF, LF and CR each ending one) and what is wrong there.
struct Problem {
  std::size_t text_line = 0;
  std::string message;
};

struct Program {
  std::string bytes;  // the lines as a Spectrum keeps them, in the order of their numbers
  std::size_t lines = 0;
  std::uint16_t first_line = 0;  // the lowest line number; 0 when there is no line
};

struct ReadResult {
  Program program;
  Problem problem;  // message empty when the listing was read
};

// Reads a listing as typing its lines into a Spectrum one after the other
// would: blank lines are skipped; each other line starts with its number (1
// to 9999, plain digits) and its statements; a later line replaces an
// earlier one of the same number, a number on its own deletes its line; the
// program keeps the lines in the order of their numbers. The first line with
// a fault, or the first with which the program no longer fits in memory
// (memory bytes: a 48K Spectrum's unless told), stops the reading with a
// problem about it.
ReadResult ReadListing(std::string_view text, std::size_t memory = kLongestProgram);

}  // namespace converter
