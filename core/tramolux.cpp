// Start-up, closing, the attribute procedures and the banner of the main window.
#include "core/tramolux.h"

#include <cmath>

#include "colours/palette.h"
#include "core/number_format.h"
#include "core/settings.h"

namespace core {

namespace {
std::string N(double v) {
  return FormatNumber(v);
}
}  // namespace

Tramolux::Tramolux(ui::Platform& platform)
    : platform_(platform),
      window_(platform.CreateWindow(Declaration())),
      Picture1(window_.Get<ui::ScreenControl>("Picture1")),
      screen_(Picture1.Surface()),
      Shape1(window_.Get<ui::Shape>("Shape1")),
      Text1(window_.Get<ui::TextBox>("Text1")),
      Text2(window_.Get<ui::TextBox>("Text2")),
      Text3(window_.Get<ui::TextBox>("Text3")),
      Text4(window_.Get<ui::TextBox>("Text4")),
      Text5(window_.Get<ui::TextBox>("Text5")),
      Check1(window_.Get<ui::CheckBox>("Check1")),
      Check2(window_.Get<ui::CheckBox>("Check2")),
      Check3(window_.Get<ui::CheckBox>("Check3")),
      Label3(window_.Get<ui::Label>("Label3")),
      Label4(window_.Get<ui::Label>("Label4")),
      Label16(window_.Get<ui::Label>("Label16")),
      Label17(window_.Get<ui::Label>("Label17")),
      Label18(window_.Get<ui::Label>("Label18")),
      Label19(window_.Get<ui::Label>("Label19")),
      Label26(window_.Get<ui::Label>("Label26")),
      Label28(window_.Get<ui::Label>("Label28")),
      Label32(window_.Get<ui::Label>("Label32")),
      Option1(window_.Get<ui::OptionButton>("Option1")),
      Option10(window_.Get<ui::OptionButton>("Option10")),
      Option2(window_.Get<ui::OptionButton>("Option2")),
      Option3(window_.Get<ui::OptionButton>("Option3")),
      Option4(window_.Get<ui::OptionButton>("Option4")),
      Option5(window_.Get<ui::OptionButton>("Option5")),
      Option11(window_.Get<ui::OptionButton>("Option11")),
      Option12(window_.Get<ui::OptionButton>("Option12")),
      Option14(window_.Get<ui::OptionButton>("Option14")) {
  Form_Load();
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
  screen_.SetPenWidth(1);
  screen_.SetDrawingColour(colours::DisplayPalette(InkPalette));
  screen_.SetBackground(colours::DisplayPalette(PaperPalette));
  screen_.SetFillStyle(ui::FillStyle::Solid);
  program_.ScreenWidth = static_cast<float>(ui::Screen::kWidth);
  program_.ScreenHeight = static_cast<std::int16_t>(std::lround(ui::Screen::kHeight));
  ApplyAttributes();
}

void Tramolux::Form_Unload() {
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
    AppendNumberedLine(" BORDER " + N(BorderColour) + ": " +
                       (PaperBright == 1 ? " BRIGHT 1: PAPER " : " PAPER ") + N(PaperColour) +
                       ": " + (InkBright == 1 ? " BRIGHT 1: INK " : " BRIGHT 0: INK ") +
                       N(InkColour) + ": CLS");
    AdvanceLineNumber();
    FocusListing();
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
