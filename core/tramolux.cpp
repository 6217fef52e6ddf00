// Start-up, closing, the attribute procedures and the banner of the main window.
#include "core/tramolux.h"

#include <cmath>

#include "colours/palette.h"
#include "core/number_format.h"
#include "core/settings.h"

namespace core {

Tramolux::Tramolux(ui::Platform& platform)
    : platform_(platform), window_(platform.CreateWindow(Declaration())) {
  Form_Load();
}

Tramolux::~Tramolux() {
  if (paused_fill_alive_ != nullptr) *paused_fill_alive_ = false;
  window_.Silence();
}

void Tramolux::Form_Load() {
  BannerBlink = 0;
  program_.WebPageAddress = settings::kWebPageAddress;
  PaperPalette = 7;
  PaperColour = 7;
  BorderPalette = 1;
  BorderColour = 1;
  FillStopRequested = false;
  SprayRoutineWritten = false;
  ChainLineWrapped = false;
  InkPalette = 0;
  InkColour = 0;
  LineNumber = TextValue(Text1.Text());
  LineIncrement = TextValue(Text2.Text());
  SubLineNumber = TextValue(Text5.Text());
  PaperBright = 1;
  InkBright = 1;
  screen_.SetDrawingColour(colours::DisplayPalette(InkPalette));
  screen_.SetBackground(colours::DisplayPalette(PaperPalette));
  screen_.SetFillStyle(ui::FillStyle::Solid);
  program_.ScreenWidth = static_cast<float>(ui::Screen::kWidth);
  program_.ScreenHeight = static_cast<std::int16_t>(std::lround(ui::Screen::kHeight));
  ApplyAttributes();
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

void Tramolux::ApplyAttributes() {
  PaperBright = Check1.Value() == 1 ? 1 : 0;
  InkBright = Check2.Value() == 1 ? 1 : 0;
  screen_.SetBackground(colours::ScreenColour(PaperPalette, PaperBright));
  screen_.SetDrawingColour(InkScreenColour());
  screen_.SetFillColour(InkScreenColour());
  Shape1.SetFillColour(colours::DisplayPalette(BorderPalette));
  RefreshAttributeLabels();
  if (GenerationOn()) {
    AppendNumberedLine(" BORDER " + FormatNumber(BorderColour) + ": " +
                       (PaperBright == 1 ? " BRIGHT 1: PAPER " : " PAPER ") +
                       FormatNumber(PaperColour) + ": " +
                       (InkBright == 1 ? " BRIGHT 1: INK " : " BRIGHT 0: INK ") +
                       FormatNumber(InkColour) + ": CLS");
    AdvanceLineNumber();
    FocusListing();
    // The Spectrum clears its screen here as the editor just did.
    if (listing_erasures_) listing_erasures_ = screen_.Erasures();
  }
}

void Tramolux::RefreshAttributeLabels() {
  Label16.SetCaption(FormatPadded(static_cast<double>(PaperColour)));
  Label26.SetCaption(FormatPadded(static_cast<double>(PaperBright)));
  Label17.SetCaption(FormatPadded(static_cast<double>(BorderColour)));
  Label19.SetCaption(FormatPadded(static_cast<double>(InkColour)));
  Label18.SetCaption(InkBright == 1 ? "1" : "0");
}

void Tramolux::Timer2_Timer() {
  Label32.SetForeColour(colours::DisplayPalette(BannerBlink));
  BannerBlink = static_cast<std::int16_t>(BannerBlink + 1);
  if (BannerBlink == 2) BannerBlink = 0;
}

ui::Rgb Tramolux::InkScreenColour() const {
  return colours::ScreenColour(InkPalette, InkBright);
}

}  // namespace core
