// Start-up, closing, the attribute procedures and the banner of the main window.
#include "core/tramolux.h"

#include <cmath>

#include "colours/palette.h"
#include "core/embedded_spectrum.h"
#include "core/number_format.h"
#include "help/web_addresses.h"

namespace core {

Tramolux::Tramolux(ui::Platform& platform)
    : platform_(platform),
      spectrum_(
          {platform_, document_, commands_}, session_,
          {.program = [this] { return WholeProgramNow(); },
           .drawing_file = [this] { return DrawingFile(); },
           .fill_running = [this] { return screen_.FillRunning(); },
           .keep_view = [this] { KeepView(); },
           .show_status = [this](const std::string& text) { ShowStatusMessage(text); },
           .listing_text = [this] { return code_.MainBoxText(); },
           .select_in_listing = [this](std::size_t from,
                                       std::size_t length) { code_.SelectInMainBox(from, length); },
           .drop_pending_open = [this] { listing_opener_.DropPendingOpen(); }}),
      screen_({platform_, document_, commands_}, session_,
              {.spectrum_picture = [this] { return spectrum_.PictureToShow(); },
               .spectrum_runs = [this] { return spectrum_.SpectrumRuns(); },
               .spectrum_runs_of =
                   [this](const std::vector<model::Listing>& listings,
                          std::function<void(const SpectrumResults&)> later) {
                     return spectrum_.SpectrumRunsOf(listings, std::move(later));
                   },
               .keep_view = [this] { KeepView(); }}),
      colours_({platform_, document_, commands_},
               {.paint_code_boxes = [this](void (ui::Control::*set)(ui::Rgb),
                                           ui::Rgb colour) { code_.PaintCodeBoxes(set, colour); },
                .code_back_colour = [this] { return code_.CodeBackColour(); },
                .code_fore_colour = [this] { return code_.CodeForeColour(); },
                .focus_code_box = [this] { code_.FocusMainBox(); },
                .kept_number = [this](const char* key) { return KeptNumber(key); },
                .keep_setting = [this](const char* key, int value) { KeepSetting(key, value); }}),
      udg_({platform_, document_, commands_}),
      window_(platform.CreateWindow(Declaration())) {
  commands_.Attach(window_);
  spectrum_.Bind(window_);
  screen_.Bind(window_);
  code_.Bind(window_);
  size_line_.Bind(window_);
  colours_.Bind(window_);
  udg_.Bind(window_);
  // The screen first: the Spectrum's run it asks for is the report's. The
  // window's title and the commands' states after the panels.
  document_.AddPresenter(screen_);
  document_.AddPresenter(code_);
  document_.AddPresenter(colours_);
  document_.AddPresenter(udg_);
  document_.AddPresenter(size_line_);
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
  program_.WebPageAddress = help::kWebPageAddress;
  doc_ = model::Drawing{};
  doc_.generator.LineNumber = code_.TakeStartLine();
  doc_.generator.LineIncrement = code_.TakeIncrement();
  doc_.generator.SubLineNumber = code_.TakeSubroutineStart();
  program_.ScreenWidth = static_cast<float>(ui::Screen::kWidth);
  program_.ScreenHeight = static_cast<std::int16_t>(std::lround(ui::Screen::kHeight));
  ApplyAttributes();
  colours_.ShowCodeBoxColoursInUse();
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
