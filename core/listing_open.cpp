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
            return unsaved_work_.MayGoOn(output::UnsavedWork::Step::kOpen, std::move(then));
          },
      .has_spectrum = [this] { return spectrum_ != nullptr; },
      .run = [this](const model::Listing& listing, const std::string& tape_name,
                    std::function<void(const input::ProgramLeft&)> later,
                    std::uint64_t* id) -> std::optional<input::ProgramLeft> {
        const std::optional<SpectrumResults> runs = SpectrumRunsOf(
            {listing},
            [later = std::move(later)](const SpectrumResults& results) {
              later(LeftBy(results[0]));
            },
            id, tape_name);
        if (!runs) return std::nullopt;
        return LeftBy((*runs)[0]);
      },
      .cancel_run = [this](std::uint64_t id) { CancelSpectrumJob(id); },
      .start_line = [this] { return TakeSetting(Text1); },
      .subroutine_start = [this] { return TakeSetting(Text5); },
      .opened =
          [this](const std::string& path) {
            last_saved_path_ = path;
            saved_program_ = WholeProgramText();
            saved_revision_ = doc_.listing.Revision();
          },
      .present_title = [this] { PresentTitle(); },
      .status = [this](const std::string& text) { ShowStatusMessage(text); },
      .answered = [this](ui::Answer answer) { session_.DialogResult = answer; },
  };
}

std::string Tramolux::TitleNow() const {
  if (last_saved_path_.empty()) return kProgramTitle;
  const bool changed = !saved_revision_ || *saved_revision_ != doc_.listing.Revision();
  return (changed ? "*" : "") + output::FileName(last_saved_path_) + " - " + kProgramTitle;
}

void Tramolux::PresentTitle() {
  const std::string title = TitleNow();
  if (window_.Caption() != title) window_.SetCaption(title);
}

}  // namespace core
