// The main window's side of opening a listing: what the opener (input/)
// asks of the Spectrum, the save's state, the settings and the status line,
// and the title that names the file.
#include "core/tramolux.h"

#include <utility>

#include "files/save_report.h"

namespace core {

namespace {

// What the open takes of a run: the display file and the colours left.
input::ProgramLeft LeftBy(const SpectrumShown& shown) {
  input::ProgramLeft left{.display = shown.display, .colours = {}};
  TakeColoursLeft(shown, left.colours);
  return left;
}

}  // namespace

input::ListingOpener::Target Tramolux::OpenerTarget() {
  return {
      .may_open =
          [this](std::function<void()> then) {
            return files_.MayGoOn(output::UnsavedWork::Step::kOpen, std::move(then));
          },
      .has_spectrum = [this] { return spectrum_.HasSpectrum(); },
      .run = [this](const model::Listing& listing, const std::string& tape_name,
                    std::function<void(const input::ProgramLeft&)> later,
                    std::uint64_t* id) -> std::optional<input::ProgramLeft> {
        const std::optional<SpectrumResults> runs = spectrum_.SpectrumRunsOf(
            {listing},
            [later = std::move(later)](const SpectrumResults& results) {
              later(LeftBy(results[0]));
            },
            id, tape_name);
        if (!runs) return std::nullopt;
        return LeftBy((*runs)[0]);
      },
      .cancel_run = [this](std::uint64_t id) { spectrum_.CancelSpectrumJob(id); },
      .start_line = [this] { return code_.TakeStartLine(); },
      .subroutine_start = [this] { return code_.TakeSubroutineStart(); },
      .opened = [this](const std::string& path) { files_.NoteOpened(path); },
      .present_title = [this] { PresentTitle(); },
      .status = [this](const std::string& text) { ShowStatusMessage(text); },
      .answered = [this](ui::Answer answer) { session_.DialogResult = answer; },
  };
}

std::string Tramolux::TitleNow() const {
  if (LastSavedPath().empty()) return kProgramTitle;
  const std::optional<std::uint64_t>& saved = files_.SavedRevision();
  const bool changed = !saved || *saved != doc_.listing.Revision();
  return (changed ? "*" : "") + output::FileName(LastSavedPath()) + " - " + kProgramTitle;
}

void Tramolux::PresentTitle() {
  const std::string title = TitleNow();
  if (window_.Caption() != title) window_.SetCaption(title);
}

}  // namespace core
