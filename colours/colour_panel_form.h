// The declarations of the colour panel and of the code-box colours: the
// controls of the main window that colours/ owns, with their handlers.
#pragma once

#include <string>
#include <vector>

#include "colours/colour_buttons.h"
#include "model/attributes.h"
#include "ui/form.h"
#include "ui/platform.h"

namespace core {
class Tramolux;
}

namespace colours {

// The three rows PAPER, BORDER and INK: each a label, eight colour buttons
// in Spectrum order 0-7 and a BRIGHT box.
void AddColourPanel(std::vector<ui::ControlSpec>& c, core::Tramolux& w);

// What a screen reader says for a colour button, in the language in use:
// the row's keyword and the colour, "brillante" on the PAPER and INK rows
// while BRIGHT is ticked, "(actual)" for the colour in use ("PAPER azul",
// "INK rojo brillante (actual)").
std::string ColourButtonName(const ColourRow& row, int colour, bool bright, bool current);

// Marks the buttons of the current PAPER, BORDER and INK, and names every
// colour button after BRIGHT and the colours in use; a button already so
// marked or named is left alone.
void PresentColourButtons(ui::Window& window, const model::Attributes& attributes);

// The code boxes' background ("Fondo:") and letter ("Letras:") colours in
// the generator settings frame Frame2, which must be declared before.
void AddCodeBoxColours(std::vector<ui::ControlSpec>& c, core::Tramolux& w);

}  // namespace colours
