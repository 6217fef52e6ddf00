// The program header (colours/program_header.h), and the code-generation
// switch Check3, whose tick writes it.
#include "colours/program_header.h"

#include "colours/colour_panel.h"
#include "model/number_format.h"
#include "model/palette.h"
#include "texts/marker.h"

namespace colours {

namespace {
const char* const kHeaderComment =
    " REM ** Codigo BASIC generado por Plumio 1.01 - Brezomar Project";
}  // namespace

std::string TakeFlashItem(model::Drawing& drawing) {
  const bool flash = drawing.attributes.Flash == 1;
  bool& listing_flash = drawing.generator.listing_flash;
  const bool stated = flash || listing_flash;
  listing_flash = flash;
  return stated ? std::string(": FLASH ") + (flash ? "1" : "0") : std::string();
}

void ClearCanvasAsCls(model::Drawing& drawing) {
  const model::Attributes& a = drawing.attributes;
  drawing.canvas.SetPaper(model::ScreenColour(a.PaperPalette, a.Bright), a.Flash == 1,
                          model::ScreenColour(a.InkPalette, a.Bright));
}

void WriteProgramHeader(model::Drawing& drawing) {
  using model::FormatNumber;
  const model::Attributes& a = drawing.attributes;
  std::optional<std::uint64_t>& followed = drawing.generator.listing_erasures;
  const bool clears = drawing.listing.Length(model::ListingPart::kMain) == 0 || !followed ||
                      *followed != drawing.canvas.Erasures();
  model::ListingWriter writer(drawing.listing, drawing.generator);
  writer.AppendNumberedLine(kHeaderComment);
  writer.AdvanceLineNumber();
  // The comment ends with the line break; the second line is its number and
  // a blank, then the statements.
  writer.StartBareNumberedLine();
  // One BRIGHT, before the CLS: it is the paper's and the ink's alike.
  writer.Append(" PAPER " + FormatNumber(a.PaperColour) + ": BORDER " +
                FormatNumber(a.BorderColour) + ": INK " + FormatNumber(a.InkColour) + ": BRIGHT " +
                FormatNumber(a.Bright) + TakeFlashItem(drawing) + (clears ? ": CLS" : ""));
  writer.AdvanceLineNumber();
  // The CLS paints the Spectrum's paper in these colours; the editor's
  // picture is repainted where its paper differs (BRIGHT changed from the INK
  // row while nothing was generated), so that both show the same.
  // With FLASH 1 the CLS makes every cell flash, as it does the editor's.
  const ui::Rgb paper = model::ScreenColour(a.PaperPalette, a.Bright);
  if (clears &&
      (drawing.canvas.Paper() != paper || drawing.canvas.PaperFlash() != (a.Flash == 1))) {
    ClearCanvasAsCls(drawing);
  }
  followed = drawing.canvas.Erasures();
}

// Ticking it is one undo step with the header it writes; an undo unticks it.
// The switch is the document's; the box shows it.
void ColourPanel::Check3_Click() {
  const bool on = !Doc().code_generation;
  context_.document.Edit(N_("Generar código"), [this, on] {
    model::Drawing& doc = Doc();
    doc.code_generation = on;
    if (GenerationOn()) {
      WriteProgramHeader(doc);
      context_.document.FocusListing();
    }
    // Ticked or not, the next LINE segment starts a new line.
    doc.generator.LineModeSegments = 0;
  });
}

void ColourPanel::DeclareCommands() {
  context_.commands.Add("code.generate", {.run = [this] { Check3_Click(); },
                                          .checked = [this] { return GenerationOn(); }});
}

// It shows the document's switch; its click switches it.
ui::ControlSpec ColourPanel::GenerationSwitch() {
  return context_.commands.Bound(
      {.kind = ui::Kind::CheckBox, .name = "Check3", .caption = N_("Generar código BASIC:")},
      "code.generate");
}

}  // namespace colours
