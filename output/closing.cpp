// Keeping the work: what was saved, the status message and the question
// asked before the editor closes with unsaved work.
#include <memory>

#include "core/tramolux.h"
#include "files/program_file.h"
#include "output/formsave.h"
#include "texts/catalogue.h"
#include "texts/marker.h"

namespace core {

namespace {
const char* const kClosesAfterScreens =
    N_("Se cerrará cuando el Spectrum acabe y la pantalla (.scr) quede guardada");
}  // namespace

// Measured anew from the code boxes: a save or a copy costs the listing's
// length once.
output::WholeProgram Tramolux::WholeProgramNow() const {
  return output::ComposeProgram(doc_.listing.Text(model::ListingPart::kMain),
                                doc_.listing.Text(model::ListingPart::kSubroutines));
}

// An empty program (a fresh editor, code cleared) has nothing to lose.
bool Tramolux::ListingChangedSinceSave() const {
  const std::string program = WholeProgramText();
  return program != saved_program_ && program.find_first_not_of(" \r\n") != std::string::npos;
}

bool Tramolux::Form_QueryUnload() {
  // A saved screen still waiting for its run is written first; the window
  // closes then.
  const auto wait_for_screens = [this] {
    if (screen_files_pending_ == 0) return false;
    close_after_screens_ = true;
    ShowStatusMessage(texts::Tr(kClosesAfterScreens));
    return true;
  };
  if (wait_for_screens()) return false;
  return unsaved_work_.MayGoOn(output::UnsavedWork::Step::kClose, [this, wait_for_screens] {
    if (!wait_for_screens()) window_.Close();
  });
}

void Tramolux::NoteSaved(const std::string& path, const std::string& program) {
  saved_program_ = program;
  last_saved_path_ = path;
  saved_revision_ = doc_.listing.Revision();
  listing_opener_.NoteSaved(path);
  PresentTitle();
  Present();              // the Spectrum view loads the program under the tape's new name
  unsaved_work_.Saved();  // a close or an open that waited for the save goes on
}

void Tramolux::NoteSaveAbandoned() {
  unsaved_work_.SaveAbandoned();
}

void Tramolux::ShowStatusMessage(const std::string& text) {
  LabelStatusMessage.SetCaption(text);
}

}  // namespace core
