// The UDG block a click on the block button appends to the listing: a REM
// line naming the letter and eight POKE lines that store the grid's rows at
// USR CHR$ of the letter's UDG code, in binary or decimal. It is written
// whether or not code generation is on.
#pragma once

#include <string>

#include "model/drawing.h"

namespace udg {

// Appends the block of the drawing's grid for UDG letter "A".."U".
void WriteBlock(model::Drawing& drawing, const std::string& letter, bool decimal);

}  // namespace udg
