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

// The FLASH items of a colour line: FLASH is stated where it is 1, and
// where it is 0 after lines that left FLASH 1; stating it, the generator
// notes it. A line that clears writes FLASH 0 before its CLS and FLASH 1
// after it, so that the CLS never makes the whole screen flash (the
// editor's paper does not): `before_cls` and `after_cls`; a line without a
// CLS writes them together.
struct FlashItems {
  std::string before_cls;  // ": FLASH 0" or nothing
  std::string after_cls;   // ": FLASH 1" or nothing
};
FlashItems TakeFlashItems(model::Drawing& drawing);

}  // namespace colours
