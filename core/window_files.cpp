// What the code panel and the program's files (output/) need of the window:
// the colours that follow the user's typing; the drawing's opened file, the
// title, the Spectrum's screen for a ".scr" and the close that waits for it.
#include "core/tramolux.h"

namespace core {

output::CodePanel::Target Tramolux::CodeTarget() {
  return {.user_typed = [this] { spectrum_.FollowColoursOf(doc_.listing.Revision()); }};
}

output::ProgramFiles::Target Tramolux::FilesTarget() {
  return {
      .opened_path = [this] { return OpenedPath(); },
      .saved =
          [this](const std::string& path) {
            listing_opener_.NoteSaved(path);
            PresentTitle();
          },
      .has_spectrum = [this] { return spectrum_.HasSpectrum(); },
      .screen_file =
          [this](const std::string& listing_path,
                 std::function<void(const std::array<std::uint8_t, 6912>&)> write) {
            return spectrum_.WithSpectrumScreenFile(doc_.listing, listing_path, std::move(write));
          },
      .show_status = [this](const std::string& text) { ShowStatusMessage(text); },
      .web_page = [this] { return program_.WebPageAddress; },
      .close_after_screens = [this] { return spectrum_.CloseAfterScreens(); },
      .close = [this] { window_.Close(); },
  };
}

}  // namespace core
