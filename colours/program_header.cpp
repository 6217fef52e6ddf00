// The code-generation switch Check3. Each time it is ticked it opens a new
// program section at the end of the listing: a REM line naming the editor,
// then a line setting PAPER, BRIGHT, BORDER and INK from the colours of the
// moment and clearing the screen.
#include "core/number_format.h"
#include "core/tramolux.h"

namespace core {

namespace {
const char* const kHeaderComment =
    " REM ** Codigo BASIC generado por Plumio 1.01 - Brezomar Project";
}  // namespace

// Ticking it is one undo step with the header it writes; an undo unticks it.
void Tramolux::Check3_Click() {
  Edit("Generar código", [this] {
    doc_.code_generation = Check3.Value() == 1;
    if (GenerationOn()) WriteProgramHeader();
    // Ticked or not, the next LINE segment starts a new line.
    LineModeSegments = 0;
  });
}

// A header written while the listing already draws, with nothing erased on
// the editor's screen that the listing did not clear too, leaves out its
// CLS: on the Spectrum it would erase what the earlier lines drew, which the
// editor's screen still shows. A header after such an erasure (a PAPER
// change or a reset while code generation was off, a template loaded or
// removed) keeps it, since the editor's screen is blank too.
void Tramolux::WriteProgramHeader() {
  std::optional<std::uint64_t>& followed = doc_.generator.listing_erasures;
  const bool clears = doc_.listing.Length(model::ListingPart::kMain) == 0 || !followed ||
                      *followed != doc_.canvas.Erasures();
  AppendNumberedLine(kHeaderComment);
  AdvanceLineNumber();
  // The comment ends with the line break; the second line is its number and
  // a blank, then the statements.
  StartBareNumberedLine();
  AppendToListing(" PAPER " + FormatNumber(PaperColour) + (PaperBright == 1 ? ": BRIGHT 1:" : ":"));
  AppendToListing(" BORDER " + FormatNumber(BorderColour) + ":");
  AppendToListing(" INK " + FormatNumber(InkColour) +
                  (InkBright == 1 ? ": BRIGHT 1" : ": BRIGHT 0") + (clears ? ": CLS" : ""));
  AdvanceLineNumber();
  FocusListing();
  followed = doc_.canvas.Erasures();
}

}  // namespace core
