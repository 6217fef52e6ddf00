// Reading a saved listing file (".asc") back into the two code boxes: the
// exact inverse of what a save writes (files/program_file.h and
// files/listing_file.h), so that saving what was opened gives back the
// file byte for byte.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace input {

// The two code boxes' texts a listing file holds, each as a code box holds
// it (CR LF line breaks, every line after its line break), or why the file
// is no listing (in the language in use; empty when it is one).
struct ReadListingFile {
  std::string main;
  std::string subroutines;
  std::string problem;
};

// Single-byte Latin-1 text as UTF-8, every byte one character.
std::string FromLatin1(std::string_view latin1);

// Splits the file's bytes at the STOP line a save writes before the
// subroutines (N STOP, N one below the subroutines' lowest line): the lines
// before it are the main listing, those after it the subroutines, and the
// STOP line itself goes. A file without it (hand-written, or saved while
// the main listing reached the subroutines) is the main listing whole. CR,
// LF and CR LF all end a line; the one line break a save writes after the
// last line goes. A file with bytes no text holds (NUL and the other
// control characters but tab, CR and LF) is refused as binary.
ReadListingFile SplitListingFile(std::string_view bytes);

// The highest line number of a code box's text, as the converter reads a
// line's number (model/line_numbers.h); nothing when no line has one.
// Comment lines and the lines that continue one ending in a backslash
// carry none.
std::optional<double> HighestLineNumber(std::string_view text);

// The number of the first line of `text` that is that number followed by
// exactly `statements` (not a comment, nor a continued line's rest);
// nothing when no line is.
std::optional<double> LineWithStatements(std::string_view text, std::string_view statements);

}  // namespace input
