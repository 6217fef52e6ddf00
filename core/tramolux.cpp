// Start-up, closing, the attribute procedures and the banner of the main window.
#include "core/tramolux.h"

#include <cmath>

#include "colours/palette.h"
#include "core/number_format.h"
#include "core/settings.h"

namespace core {

Tramolux::Tramolux(ui::Platform& platform)
    : platform_(platform),
      colours_({platform_, document_, commands_},
               {.focus_listing = [this] { FocusListing(); },
                .reveal_listing_end = [this] { RevealListingEnd(); },
                .code_boxes =
                    [this] {
                      return std::array<ui::TextBox*, 2>{&Text3, &Text4};
                    },
                .kept_number = [this](const char* key) { return KeptNumber(key); },
                .keep_setting = [this](const char* key, int value) { KeepSetting(key, value); }}),
      udg_({platform_, document_, commands_},
           {.focus_listing = [this] { FocusListing(); },
            .reveal_listing_end = [this] { RevealListingEnd(); }}),
      window_(platform.CreateWindow(Declaration())) {
  commands_.Attach(window_);
  colours_.Bind(window_);
  udg_.Bind(window_);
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
  program_.WebPageAddress = settings::kWebPageAddress;
  gesture_.FillStopRequested = false;
  doc_ = model::Drawing{};
  doc_.generator.LineNumber = TakeSetting(Text1);
  doc_.generator.LineIncrement = TakeSetting(Text2);
  doc_.generator.SubLineNumber = TakeSetting(Text5);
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

void Tramolux::Timer2_Timer() {
  Label32.SetForeColour(colours::DisplayPalette(session_.BannerBlink));
  session_.BannerBlink = static_cast<std::int16_t>(session_.BannerBlink + 1);
  if (session_.BannerBlink == 2) session_.BannerBlink = 0;
}

}  // namespace core
