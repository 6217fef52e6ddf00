// The text on the Spectrum's screen, read back from the display file by the
// character set the ROM prints with (CHARS): the lower screen holds the
// report, "scroll?", or SAVE's "Start tape, then press any key.".
#pragma once

#include <string>
#include <string_view>

#include "spectrum/machine.h"

namespace spectrum {

// Row `row` (0-23 from the top) as 32 Spectrum characters (32-127); a cell
// that shows none of them (a UDG, a block graphic, a drawing) reads "?".
std::string ScreenRow(const Machine& machine, int row);

// The lower screen (its DF_SZ rows) as printed: its rows one after the
// other, the blanks around them dropped, in UTF-8 (the Spectrum's £, © and
// up arrow as such).
std::string LowerScreenText(const Machine& machine);

// Spectrum characters 32-127 in UTF-8: ASCII but for 94 (↑), 96 (£) and
// 127 (©).
std::string SpectrumToUtf8(std::string_view text);

}  // namespace spectrum
