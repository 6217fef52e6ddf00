// What the colour panel's declarations and presenting share: the colour
// buttons' spoken names and marks.
#pragma once

#include <string>

#include "colours/colour_buttons.h"
#include "model/attributes.h"
#include "ui/platform.h"

namespace colours {

// What a screen reader says for a colour button, in the language in use:
// the row's keyword and the colour, "brillante" on the PAPER and INK rows
// while BRIGHT is ticked, "(actual)" for the colour in use ("PAPER azul",
// "INK rojo brillante (actual)").
std::string ColourButtonName(const ColourRow& row, int colour, bool bright, bool current);

// Marks the buttons of the current PAPER, BORDER and INK, and names every
// colour button after BRIGHT and the colours in use; a button already so
// marked or named is left alone.
void PresentColourButtons(ui::Window& window, const model::Attributes& attributes);

}  // namespace colours
