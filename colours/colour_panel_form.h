// The declarations of the colour panel and of the code-box colours: the
// controls of the main window that colours/ owns, with their handlers.
#pragma once

#include <vector>

#include "ui/form.h"

namespace core {
class Tramolux;
}

namespace colours {

// The three rows PAPER, BORDER and INK: each a label, eight colour buttons
// in Spectrum order 0-7 and a BRIGHT box.
void AddColourPanel(std::vector<ui::ControlSpec>& c, core::Tramolux& w);

// The code boxes' background ("Fondo:") and letter ("Letras:") colours in
// the generator settings frame Frame2, which must be declared before.
void AddCodeBoxColours(std::vector<ui::ControlSpec>& c, core::Tramolux& w);

}  // namespace colours
