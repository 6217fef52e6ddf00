// The program header that ticking code generation writes: a REM line naming
// the editor, then a line setting PAPER, BRIGHT, BORDER and INK from the
// colours of the moment (BRIGHT once, for paper and ink alike) and, when
// the screen needs it, clearing it.
#pragma once

#include <string>

#include "model/drawing.h"

namespace colours {

// Appends the header to the drawing's listing. A header written while the
// listing already draws, with nothing erased on the canvas that the listing
// did not clear too, leaves out its CLS: on the Spectrum it would erase
// what the earlier lines drew, which the canvas still shows. A header after
// such an erasure (a PAPER change or a reset while code generation was
// off, a template loaded or removed) keeps it, since the canvas is blank
// too. A header that clears repaints the canvas in its paper when the
// canvas shows another (a BRIGHT the INK row changed since the last
// repaint), as the Spectrum's CLS does.
void WriteProgramHeader(model::Drawing& drawing);

// The FLASH item of a colour line (": FLASH 1"), written after its BRIGHT:
// FLASH is stated where it is 1, and where it is 0 after lines that left
// FLASH 1; stating it, the generator notes it. Empty where it is not stated.
std::string TakeFlashItem(model::Drawing& drawing);

// What the editor's paper shows once the Spectrum's CLS cleared in the
// drawing's colours: the PAPER, BRIGHT and, with FLASH 1, every cell
// flashing with the INK.
void ClearCanvasAsCls(model::Drawing& drawing);

}  // namespace colours
