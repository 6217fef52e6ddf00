// The .tap tape image of a BASIC program: a header block and a data block,
// each as a 2-byte length, a flag byte, its bytes and an XOR checksum.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace converter {

// The program's name on the tape, from the name of the tape file: the file
// name without its folder and its last extension, at most 10 characters,
// padded with blanks; characters outside printable ASCII become "?".
std::string TapeName(std::string_view tape_path);

// A program header (name, length, autostart line) and the data block.
// autostart_line 0 writes a header without autostart. The program must be
// shorter than 65534 bytes (any that a 48K Spectrum loads is), and not empty
// for a Spectrum to load it.
std::string TapeImage(std::string_view name, std::string_view program,
                      std::uint16_t autostart_line);

}  // namespace converter
