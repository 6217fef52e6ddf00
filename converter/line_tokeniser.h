// One BASIC line's statements, from text to the bytes a Spectrum stores.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace converter {

// The most statements a Spectrum line holds: every ":" and every THEN
// starts one more.
inline constexpr int kMostStatements = 127;

// Appends to out the bytes of the statements of one line (the text after
// its number), as a Spectrum's editor stores them when they are typed in:
// - keywords, in any letter case, become their tokens, outside strings;
// - blanks are dropped outside strings and the text after REM;
// - after REM the rest of the line stays as typed (one blank after REM is
//   the blank a Spectrum lists there, and is dropped);
// - characters are turned from Latin-1 into the Spectrum's set: the pound
//   and copyright signs into its own; any other byte from 0x80 up stays the
//   code it is, as zmakebas keeps it;
// - zmakebas's escapes, in strings, after REM and elsewhere alike: \a to \u
//   the UDGs, \ and two of blank, "'", "." and ":" a block graphic, \* the
//   copyright sign, \{n} the byte n (any but CR and 0x0E, which would break
//   the line), any other character after a backslash that character (\\ a
//   backslash);
// - every number is followed by 0x0E and its hidden 5-byte form; BIN
//   literals by their value; digits that continue a name (a1, x12) are part
//   of the name;
// - each parameter of DEF FN is followed by 0x0E and five zero bytes, the
//   place where FN puts its argument.
// The closing CR is not appended. Returns what is wrong with the line (a
// number no 5-byte form holds, BIN beyond 16 bits, too many statements, a
// control character, an escape that stands for no character), or an empty
// text. Stops early, with no problem, once
// out holds more than longest bytes: a line that long fits nowhere, and
// the rest of it need not be read.
std::string TokeniseStatements(std::string_view statements, std::string& out,
                               std::size_t longest = std::string::npos);

struct StatementsLength {
  std::size_t bytes = 0;  // what TokeniseStatements appends; only counts when problem is empty
  std::string problem;    // as TokeniseStatements returns it
};

// What TokeniseStatements would append for the statements, counted and not
// kept, however long the line: costs the line's length, and no memory.
StatementsLength MeasureStatements(std::string_view statements);

}  // namespace converter
