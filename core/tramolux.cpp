// Start-up, closing, the attribute procedures and the banner of the main window.
#include "core/tramolux.h"

#include <cmath>

#include "colours/palette.h"
#include "core/embedded_spectrum.h"
#include "core/number_format.h"
#include "core/settings.h"

namespace core {

Tramolux::Tramolux(ui::Platform& platform)
    : platform_(platform),
      spectrum_({platform_, document_, commands_}, session_,
                {.program = [this] { return WholeProgramNow(); },
                 .drawing_file = [this] { return DrawingFile(); },
                 .fill_running = [this] { return screen_.FillRunning(); },
                 .keep_view = [this] { KeepView(); },
                 .show_status = [this](const std::string& text) { ShowStatusMessage(text); },
                 .listing_text = [this] { return code_.MainBoxText(); },
                 .select_in_listing = [this](std::size_t from,
                                             std::size_t length) {
                   code_.SelectInMainBox(from, length);
                 }}),
      screen_({platform_, document_, commands_}, session_,
              {.spectrum_picture = [this] { return spectrum_.PictureToShow(); },
               .spectrum_runs = [this] { return spectrum_.SpectrumRuns(); },
               .spectrum_runs_of =
                   [this](const std::vector<model::Listing>& listings,
                          std::function<void(const SpectrumResults&)> later) {
                     return spectrum_.SpectrumRunsOf(listings, std::move(later));
                   },
               .keep_view = [this] { KeepView(); },
               .focus_listing = [this] { FocusListing(); },
               .reveal_listing_end = [this] { RevealListingEnd(); }}),
      window_(platform.CreateWindow(Declaration())) {
  commands_.Attach(window_);
  spectrum_.Bind(window_);
  screen_.Bind(window_);
  code_.Bind(window_);
  size_line_.Bind(window_);
  // The screen first: the Spectrum's run it asks for is the report's.
  document_.AddPresenter(screen_);
  document_.AddPresenter(*this);
  document_.AddPresenter(spectrum_);
  Form_Load();
}

Tramolux::~Tramolux() {
  window_.Silence();
}

// The document starts as the settings boxes and the colours say; that start
// is the history's first entry, which no undo goes back beyond.
void Tramolux::Form_Load() {
  screen_.Form_Load();
  session_.BannerBlink = 0;
  program_.WebPageAddress = settings::kWebPageAddress;
  doc_ = model::Drawing{};
  doc_.generator.LineNumber = code_.TakeStartLine();
  doc_.generator.LineIncrement = code_.TakeIncrement();
  doc_.generator.SubLineNumber = code_.TakeSubroutineStart();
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
  screen_.ShowZoom(screen_.Zoom());
}

void Tramolux::Form_Unload() {
  screen_.EndFillOnClose();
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

void Tramolux::StartUp(const std::string& listing, SpectrumWaits waits,
                       const std::string& usual_rom) {
  EmbeddedSpectrum::Started started =
      EmbeddedSpectrum::StartOrFallBack(platform_.Setting(kRomSetting).value_or(""),
                                        usual_rom.empty() ? spectrum::UsualRomPath() : usual_rom);
  if (started.spectrum) {
    spectrum_.SetSpectrum(std::move(started.spectrum), waits);
  } else {
    spectrum_.SetSpectrumUnavailable(started.error);
  }
  // The notice outlasts the word on an opened listing, which the title
  // shows anyway.
  if (!listing.empty()) OpenListing(listing);
  if (!started.notice.empty()) ShowStatusMessage(started.notice);
}

void Tramolux::Timer2_Timer() {
  Label32.SetForeColour(colours::DisplayPalette(session_.BannerBlink));
  session_.BannerBlink = static_cast<std::int16_t>(session_.BannerBlink + 1);
  if (session_.BannerBlink == 2) session_.BannerBlink = 0;
}

}  // namespace core
