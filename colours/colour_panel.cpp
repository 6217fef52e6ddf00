// The colour panel: the PAPER, BORDER and INK buttons and the BRIGHT boxes
// of the PAPER and INK rows, which are one setting. Each row's buttons share
// one routine taking the Spectrum colour (colours/colour_panel_form.cpp
// declares them).
#include "colours/colour_panel.h"

#include <cstdint>
#include <string>
#include <utility>

#include "colours/colour_buttons.h"
#include "colours/colour_panel_form.h"
#include "colours/palette.h"
#include "colours/program_header.h"
#include "model/generator.h"
#include "model/number_format.h"

namespace colours {

using model::FormatNumber;
using model::FormatPadded;

ColourPanel::ColourPanel(editor::PanelContext context, Target target)
    : context_(context), target_(std::move(target)) {}

void ColourPanel::Bind(ui::Window& window) {
  window_ = &window;
  check1_ = &window.Get<ui::CheckBox>("Check1");
  check2_ = &window.Get<ui::CheckBox>("Check2");
  check_over_ = &window.Get<ui::CheckBox>(kOverBox);
  check5_ = &window.Get<ui::CheckBox>("Check5");
  check6_ = &window.Get<ui::CheckBox>("Check6");
  check_flash_ = &window.Get<ui::CheckBox>(kFlashBox);
  combo1_ = &window.Get<ui::ListControl>("Combo1");
  combo2_ = &window.Get<ui::ListControl>("Combo2");
  label16_ = &window.Get<ui::Label>("Label16");
  label17_ = &window.Get<ui::Label>("Label17");
  label18_ = &window.Get<ui::Label>("Label18");
  label19_ = &window.Get<ui::Label>("Label19");
  label26_ = &window.Get<ui::Label>("Label26");
}

void ColourPanel::Edit(const char* label, const std::function<void()>& work) {
  context_.document.Edit(label, work);
}

void ColourPanel::Present(const model::Drawing& now, const model::Drawing& /*shown*/) {
  const model::Attributes& a = now.attributes;
  RefreshAttributeLabels();
  // Both rows' boxes show the one BRIGHT.
  if (check1_->Value() != a.Bright) check1_->SetValue(a.Bright);
  if (check2_->Value() != a.Bright) check2_->SetValue(a.Bright);
  if (check_flash_->Value() != a.Flash) check_flash_->SetValue(a.Flash);
  if (check_over_->Value() != a.Over) check_over_->SetValue(a.Over);
  // The colour buttons' marks and spoken names follow the colours in use.
  if (colour_buttons_shown_ != a) {
    PresentColourButtons(*window_, a);
    colour_buttons_shown_ = a;
  }
}

// A new PAPER repaints the screen, which erases the drawing, and closes the
// open LINE line; while generating it writes an attribute line. Choosing the
// current colour again does all of it again.
void ColourPanel::ChoosePaper(int colour) {
  Edit("PAPER", [this, colour] {
    model::Drawing& doc = Doc();
    doc.attributes.PaperPalette = static_cast<std::int16_t>(SpectrumToPalette(colour));
    doc.attributes.PaperColour = static_cast<std::int16_t>(colour);
    doc.generator.LineModeSegments = 0;
    ApplyAttributes();
  });
}

// A new INK applies to later strokes only. While generating it writes an
// INK line, one increment beyond the line number.
void ColourPanel::ChooseInk(int colour) {
  Edit("INK", [this, colour] {
    model::Drawing& doc = Doc();
    doc.attributes.InkPalette = static_cast<std::int16_t>(SpectrumToPalette(colour));
    doc.attributes.InkColour = static_cast<std::int16_t>(colour);
    if (GenerationOn()) {
      const std::string flash = TakeFlashItem(doc);
      model::ListingWriter writer(doc.listing, doc.generator);
      writer.AdvanceLineNumber();
      writer.AppendNumberedLine(
          std::string(doc.attributes.Bright == 1 ? " BRIGHT 1" : " BRIGHT 0") + flash + ": INK " +
          FormatNumber(doc.attributes.InkColour) + ": PAPER " +
          FormatNumber(doc.attributes.PaperColour));
      writer.AdvanceLineNumber();
      context_.document.FocusListing();
      context_.document.RevealListingEnd();
    }
  });
}

// The border shows at once. While generating, a line of its own writes it
// at once, so that the Spectrum's border, the tape and the emulator show it
// as the editor does; otherwise the next attribute line or program header
// states it. Nothing is erased: the open LINE line stays open.
void ColourPanel::ChooseBorder(int colour) {
  Edit("BORDER", [this, colour] {
    model::Drawing& doc = Doc();
    doc.attributes.BorderPalette = static_cast<std::int16_t>(SpectrumToPalette(colour));
    doc.attributes.BorderColour = static_cast<std::int16_t>(colour);
    if (GenerationOn()) {
      model::ListingWriter writer(doc.listing, doc.generator);
      writer.AppendNumberedLine(" BORDER " + FormatNumber(doc.attributes.BorderColour));
      writer.AdvanceLineNumber();
      context_.document.FocusListing();
      context_.document.RevealListingEnd();
    }
  });
}

// BRIGHT from the PAPER row: the INK row's box follows; repaints (erasing
// the drawing) and, while generating, writes an attribute line; the open
// LINE line stays open.
void ColourPanel::Check1_Click() {
  Edit("BRIGHT", [this] {
    Doc().attributes.Bright = check1_->Value() == 1 ? 1 : 0;
    ApplyAttributes();
  });
}

// BRIGHT from the INK row: the PAPER row's box follows; later strokes, INK
// lines, attribute lines and headers use it. Nothing is repainted, as on
// the Spectrum, whose cells keep their BRIGHT until they are drawn on or
// cleared.
void ColourPanel::Check2_Click() {
  Edit("BRIGHT", [this] { Doc().attributes.Bright = check2_->Value() == 1 ? 1 : 0; });
}

// FLASH from the INK row: later INK lines, attribute lines and headers
// state it (and the CLS of the last two makes every cell flash, as the
// Spectrum's does). Nothing is repainted or written, as with the INK row's
// BRIGHT: the Spectrum's strokes keep their cells' FLASH.
void ColourPanel::CheckFlash_Click() {
  Edit("FLASH", [this] { Doc().attributes.Flash = check_flash_->Value() == 1 ? 1 : 0; });
}

// OVER is written as an item of each stroke's PLOT, DRAW and CIRCLE, not
// as a line of its own: ticking it changes only the document's setting.
void ColourPanel::CheckOver_Click() {
  Edit("OVER", [this] { Doc().attributes.Over = check_over_->Value() == 1 ? 1 : 0; });
}

// Its one BRIGHT, and FLASH, come after PAPER, so that the CLS paints the
// paper as bright, and flashing, as the editor shows it.
void ColourPanel::ApplyAttributes() {
  model::Drawing& doc = Doc();
  ClearCanvasAsCls(doc);
  if (GenerationOn()) {
    const std::string flash = TakeFlashItem(doc);
    model::ListingWriter writer(doc.listing, doc.generator);
    writer.AppendNumberedLine(" BORDER " + FormatNumber(doc.attributes.BorderColour) + ":  PAPER " +
                              FormatNumber(doc.attributes.PaperColour) + ":  BRIGHT " +
                              FormatNumber(doc.attributes.Bright) + flash + ": INK " +
                              FormatNumber(doc.attributes.InkColour) + ": CLS");
    writer.AdvanceLineNumber();
    context_.document.FocusListing();
    // The Spectrum clears its screen here as the editor just did.
    if (doc.generator.listing_erasures) doc.generator.listing_erasures = doc.canvas.Erasures();
  }
}

void ColourPanel::RefreshAttributeLabels() {
  const model::Attributes& a = Doc().attributes;
  const auto show = [](ui::Label& label, const std::string& caption) {
    if (label.Caption() != caption) label.SetCaption(caption);
  };
  show(*label16_, FormatPadded(static_cast<double>(a.PaperColour)));
  show(*label26_, FormatPadded(static_cast<double>(a.Bright)));
  show(*label17_, FormatPadded(static_cast<double>(a.BorderColour)));
  show(*label19_, FormatPadded(static_cast<double>(a.InkColour)));
  show(*label18_, a.Bright == 1 ? "1" : "0");
}

}  // namespace colours
