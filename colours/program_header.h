// The program header that ticking code generation writes: a REM line naming
// the editor, then a line setting PAPER, BRIGHT, BORDER and INK from the
// colours of the moment (BRIGHT once, for paper and ink alike) and, when
// the screen needs it, clearing it.
#pragma once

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

}  // namespace colours
