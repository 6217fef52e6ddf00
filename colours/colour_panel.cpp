// The colour panel: the PAPER, BORDER and INK buttons and the BRIGHT boxes
// of the PAPER and INK rows, which are one setting. Each row's buttons share
// one routine taking the Spectrum colour (colours/colour_panel_form.cpp binds
// them).
#include <cstdint>
#include <string>

#include "colours/palette.h"
#include "core/number_format.h"
#include "core/tramolux.h"

namespace core {

// A new PAPER repaints the screen, which erases the drawing, and closes the
// open LINE line; while generating it writes an attribute line. Choosing the
// current colour again does all of it again.
void Tramolux::ChoosePaper(int colour) {
  Edit("PAPER", [this, colour] {
    doc_.attributes.PaperPalette = static_cast<std::int16_t>(colours::SpectrumToPalette(colour));
    doc_.attributes.PaperColour = static_cast<std::int16_t>(colour);
    doc_.generator.LineModeSegments = 0;
    ApplyAttributes();
  });
}

// A new INK applies to later strokes only. While generating it writes an
// INK line, one increment beyond doc_.generator.LineNumber.
void Tramolux::ChooseInk(int colour) {
  Edit("INK", [this, colour] {
    doc_.attributes.InkPalette = static_cast<std::int16_t>(colours::SpectrumToPalette(colour));
    doc_.attributes.InkColour = static_cast<std::int16_t>(colour);
    if (GenerationOn()) {
      AdvanceLineNumber();
      AppendNumberedLine(
          std::string(doc_.attributes.Bright == 1 ? " BRIGHT 1: INK " : " BRIGHT 0: INK ") +
          FormatNumber(doc_.attributes.InkColour) + ": PAPER " +
          FormatNumber(doc_.attributes.PaperColour));
      AdvanceLineNumber();
      FocusListing();
      RevealListingEnd();
    }
  });
}

// The border shows at once. While generating, a line of its own writes it
// at once, so that the Spectrum's border, the tape and the emulator show it
// as the editor does; otherwise the next attribute line or program header
// states it. Nothing is erased: the open LINE line stays open.
void Tramolux::ChooseBorder(int colour) {
  Edit("BORDER", [this, colour] {
    doc_.attributes.BorderPalette = static_cast<std::int16_t>(colours::SpectrumToPalette(colour));
    doc_.attributes.BorderColour = static_cast<std::int16_t>(colour);
    if (GenerationOn()) {
      AppendNumberedLine(" BORDER " + FormatNumber(doc_.attributes.BorderColour));
      AdvanceLineNumber();
      FocusListing();
      RevealListingEnd();
    }
  });
}

// BRIGHT from the PAPER row: the INK row's box follows; repaints (erasing
// the drawing) and, while generating, writes an attribute line; the open
// LINE line stays open.
void Tramolux::Check1_Click() {
  Edit("BRIGHT", [this] {
    doc_.attributes.Bright = Check1.Value() == 1 ? 1 : 0;
    ApplyAttributes();
  });
}

// BRIGHT from the INK row: the PAPER row's box follows; later strokes, INK
// lines, attribute lines and headers use it. Nothing is repainted, as on
// the Spectrum, whose cells keep their BRIGHT until they are drawn on or
// cleared.
void Tramolux::Check2_Click() {
  Edit("BRIGHT", [this] { doc_.attributes.Bright = Check2.Value() == 1 ? 1 : 0; });
}

}  // namespace core
