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

// What kind of fault a listing has.
enum class ProblemKind {
  kNone,           // none: the listing was read
  kNoLineNumber,   // a line that does not start with a number
  kBadLineNumber,  // a line starts with a numeral that is no line number: outside 1 to
                   // 9999, not whole (12.5) or not plain digits (10.0, 1E3)
  kBadStatement,   // a line's statements hold what a Spectrum refuses: more than 127
                   // statements, a number beyond its range, BIN beyond 16 bits, a
                   // control character
  kTooBig,         // the program does not fit in the memory
  kNoLines,        // no numbered lines at all (ConvertListing: a Spectrum cannot load an
                   // empty program; ReadListing reads such a listing as an empty program)
};

// What is wrong with a listing: the line of the text it is about (counted
// from 1, CR LF, LF and CR each ending one; 0 for none), a message in
// English (what lintap.dll prints) and the figures a caller needs to word
// its own.
struct Problem {
  std::size_t text_line = 0;
  std::string message;  // empty when kind is kNone
  ProblemKind kind = ProblemKind::kNone;
  // kBadStatement and kTooBig: the line's number (kTooBig: of the first
  // line with which the program no longer fits); 0 otherwise.
  int line_number = 0;
  // kBadLineNumber: the numeral as written ("10000", "12.5", "-10"), at most
  // 40 characters of it (then "..."); empty otherwise.
  std::string numeral;
  // kTooBig: the bytes the whole program takes, every line of the listing
  // read in a memory without bound (lines with a fault left out, as a
  // Spectrum refuses them). It is the most it takes on the way: a listing
  // that deletes lines after the memory ran out is measured at its largest,
  // so it is always more than memory_bytes. 0 otherwise.
  std::size_t program_bytes = 0;
  // kTooBig: the bytes that fit (kLongestProgram unless told); 0 otherwise.
  std::size_t memory_bytes = 0;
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
// (memory bytes: a 48K Spectrum's unless told), gives the problem and no
// program. A line with a fault is reported as such, however long it is.
// After the memory ran out the rest of the listing is still read, for the
// whole program's size, in time linear in the text and in little memory.
ReadResult ReadListing(std::string_view text, std::size_t memory = kLongestProgram);

}  // namespace converter
