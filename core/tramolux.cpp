// Start-up, closing, the attribute procedures and the banner of the main window.
#include "core/tramolux.h"

#include <cmath>

#include "colours/palette.h"
#include "core/number_format.h"
#include "help/web_addresses.h"

namespace core {

Tramolux::Tramolux(ui::Platform& platform)
    : platform_(platform), window_(platform.CreateWindow(Declaration())) {
  commands_.Attach(window_);
  document_.AddPresenter(*this);
  // A fill under way ends after the row it painted last; its step is
  // finished before the edit's begins.
  document_.SetBeforeEdit([this] {
    if (!fill_tool_.Running()) return;
    gesture_.FillStopRequested = false;
    EndFill();
  });
  Form_Load();
}

Tramolux::~Tramolux() {
  window_.Silence();
}

// The document starts as the settings boxes and the colours say; that start
// is the history's first entry, which no undo goes back beyond.
void Tramolux::Form_Load() {
  ComboZoom.SetSelectedIndex(Picture1.Zoom() - ui::Screen::kMinZoom);
  session_.BannerBlink = 0;
  program_.WebPageAddress = help::kWebPageAddress;
  gesture_.FillStopRequested = false;
  doc_ = model::Drawing{};
  doc_.generator.LineNumber = TakeSetting(Text1);
  doc_.generator.LineIncrement = TakeSetting(Text2);
  doc_.generator.SubLineNumber = TakeSetting(Text5);
  program_.ScreenWidth = static_cast<float>(ui::Screen::kWidth);
  program_.ScreenHeight = static_cast<std::int16_t>(std::lround(ui::Screen::kHeight));
  ApplyAttributes();
  ShowCodeBoxColoursInUse();
  RestoreSettings();
  document_.ResetHistory();
  Present();
  // The zoom kept or the default only where the display holds it: on a
  // small display the editor starts at a smaller factor (the setting
  // stays). Measured once the window shows what it holds.
  ShowZoom(Picture1.Zoom());
}

void Tramolux::Form_Unload() {
  EndFillOnClose();
  // The zoom and help windows may still be open; the modal ones cannot be.
  for (const char* name : {"Form1", "Form2"}) {
    if (ui::Window* window = platform_.FindWindow(name); window != nullptr && window->IsShown()) {
      window->Close();
    }
  }
}

// The attribute procedure: the document's colours as a new paper (which
// erases the drawing) and, while generating, an attribute line. Its one
// BRIGHT comes after PAPER, so the CLS paints the paper as bright as the
// editor shows it.
void Tramolux::ApplyAttributes() {
  doc_.canvas.SetPaper(colours::ScreenColour(doc_.attributes.PaperPalette, doc_.attributes.Bright));
  if (GenerationOn()) {
    AppendNumberedLine(" BORDER " + FormatNumber(doc_.attributes.BorderColour) + ":  PAPER " +
                       FormatNumber(doc_.attributes.PaperColour) + ":  BRIGHT " +
                       FormatNumber(doc_.attributes.Bright) + ": INK " +
                       FormatNumber(doc_.attributes.InkColour) + ": CLS");
    AdvanceLineNumber();
    FocusListing();
    // The Spectrum clears its screen here as the editor just did.
    if (doc_.generator.listing_erasures) doc_.generator.listing_erasures = doc_.canvas.Erasures();
  }
}

void Tramolux::RefreshAttributeLabels() {
  const auto show = [](ui::Label& label, const std::string& caption) {
    if (label.Caption() != caption) label.SetCaption(caption);
  };
  show(Label16, FormatPadded(static_cast<double>(doc_.attributes.PaperColour)));
  show(Label26, FormatPadded(static_cast<double>(doc_.attributes.Bright)));
  show(Label17, FormatPadded(static_cast<double>(doc_.attributes.BorderColour)));
  show(Label19, FormatPadded(static_cast<double>(doc_.attributes.InkColour)));
  show(Label18, doc_.attributes.Bright == 1 ? "1" : "0");
}

void Tramolux::Timer2_Timer() {
  Label32.SetForeColour(colours::DisplayPalette(session_.BannerBlink));
  session_.BannerBlink = static_cast<std::int16_t>(session_.BannerBlink + 1);
  if (session_.BannerBlink == 2) session_.BannerBlink = 0;
}

}  // namespace core
