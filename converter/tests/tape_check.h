// Reads a .tap back and checks it is the tape of a BASIC program that a 48K
// Spectrum loads: the converter's tapes are checked with it wherever the
// input is not known in advance (bad input, the fuzz target).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace converter::testing {

struct TapeContents {
  std::string problem;  // what is wrong with the tape; empty when it is sound
  std::string name;     // the 10 characters of the program's name
  std::uint16_t autostart = 0;
  std::string program;            // the data block's bytes
  std::vector<int> line_numbers;  // of the program's lines, in their order
};

// Checks the whole tape: exactly a program header block and a data block,
// each with its length, flag and XOR checksum right; the header's name
// printable, its program length and variables offset those of the data
// block, its autostart the program's first line; the data block a sequence
// of lines (numbers 1 to 9999 rising, lengths that end each line on its CR,
// numbers marked by 0x0E with a 5-byte form that a Spectrum can hold, no CR
// elsewhere; other control bytes, which \{n} puts in a line, may be there) at most as long as a 48K
// Spectrum loads.
TapeContents CheckTape(std::string_view tape);

}  // namespace converter::testing
