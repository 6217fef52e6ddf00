// The lintap.dll command: LISTING.asc TAPE.tap, from a BASIC listing to a
// tape image.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "converter/listing_reader.h"

namespace converter {

// The longest listing the command reads: far beyond the text of any program
// a Spectrum holds, and short enough that an endless file (/dev/zero) stops
// the reading in a moment.
inline constexpr std::size_t kLongestListing = std::size_t{64} << 20;

struct Conversion {
  std::string tape;  // the .tap image; empty when there is a problem
  Problem problem;   // message empty when the listing converted
};

// The tape image of a listing, its program named tape_name (see TapeName)
// and started at its first line. A listing without lines has no tape: its
// problem names no line (text_line 0).
Conversion ConvertListing(std::string_view listing, std::string_view tape_name);

// Runs the command with its arguments (the program's name left out), writing
// the help to out and messages to err. Returns the exit status: 0 converted,
// 1 a fault in the listing or a file that cannot be read or written (the
// tape is then not written), 2 wrong arguments.
int RunLintap(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace converter
