// The main window's output buttons: the save dialog and the clipboard copy of
// the whole program, as the save writes it.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/tramolux.h"
#include "output/formsave.h"

namespace core {

void Tramolux::Command27_Click() {
  OpenSaveDialog();
}

void Tramolux::OpenSaveDialog() {
  if (!formsave_) {
    formsave_ = std::make_shared<output::Formsave>(
        platform_,
        output::Formsave::Target{
            .last_saved_path = [this] { return LastSavedPath(); },
            .opened_path = [this] { return OpenedPath(); },
            .has_spectrum = [this] { return spectrum_.HasSpectrum(); },
            .program = [this] { return WholeProgramNow(); },
            .screen_file =
                [this](const std::string& listing_path,
                       std::function<void(const std::array<std::uint8_t, 6912>&)> write) {
                  return spectrum_.WithSpectrumScreenFile(doc_.listing, listing_path,
                                                          std::move(write));
                },
            .show_status = [this](const std::string& text) { ShowStatusMessage(text); },
            .saved = [this](const std::string& path,
                            const std::string& program) { NoteSaved(path, program); },
            .abandoned = [this] { NoteSaveAbandoned(); },
            .web_page = [this] { return program_.WebPageAddress; }});
  }
  formsave_->Open();
}

void Tramolux::Command35_Click() {
  platform_.ClearClipboard();
  Text3.Select(0, Text3.Length());
  platform_.SetClipboardText(WholeProgramText() + "\r\n");
}

}  // namespace core
