// The save dialog, what was saved, and the question asked before the editor
// closes with unsaved work.
#include "output/program_files.h"

#include <utility>

#include "output/formsave.h"
#include "texts/catalogue.h"
#include "texts/marker.h"

namespace output {

namespace {
const char* const kClosesAfterScreens =
    N_("Se cerrará cuando el Spectrum acabe y la pantalla (.scr) quede guardada");
}  // namespace

ProgramFiles::ProgramFiles(editor::PanelContext context, Target target)
    : context_(context),
      target_(std::move(target)),
      unsaved_work_(context.platform, {.changed = [this] { return ListingChangedSinceSave(); },
                                       .save = [this] { OpenSaveDialog(); }}) {}

ProgramFiles::~ProgramFiles() = default;

void ProgramFiles::DeclareCommands() {
  context_.commands.Add(
      "file.save",
      {.caption = N_("Guardar…"), .shortcut = "Ctrl+S", .run = [this] { OpenSaveDialog(); }});
}

void ProgramFiles::OpenSaveDialog() {
  if (!formsave_) {
    formsave_ = std::make_shared<Formsave>(
        context_.platform,
        Formsave::Target{
            .last_saved_path = [this] { return LastSavedPath(); },
            .opened_path = [this] { return target_.opened_path(); },
            .has_spectrum = [this] { return target_.has_spectrum(); },
            .program = [this] { return ProgramNow(); },
            .screen_file =
                [this](const std::string& listing_path,
                       std::function<void(const std::array<std::uint8_t, 6912>&)> write) {
                  return target_.screen_file(listing_path, std::move(write));
                },
            .show_status = [this](const std::string& text) { target_.show_status(text); },
            .saved = [this](const std::string& path,
                            const std::string& program) { NoteSaved(path, program); },
            .abandoned = [this] { NoteSaveAbandoned(); },
            .web_page = [this] { return target_.web_page(); }});
  }
  formsave_->Open();
}

// Measured anew from the code boxes: a save or a copy costs the listing's
// length once.
WholeProgram ProgramFiles::ProgramNow() const {
  const model::Listing& listing = context_.document.Document().listing;
  return ComposeProgram(listing.Text(model::ListingPart::kMain),
                        listing.Text(model::ListingPart::kSubroutines));
}

// An empty program (a fresh editor, code cleared) has nothing to lose.
bool ProgramFiles::ListingChangedSinceSave() const {
  const std::string program = ProgramNow().text;
  return program != saved_program_ && program.find_first_not_of(" \r\n") != std::string::npos;
}

bool ProgramFiles::QueryUnload() {
  const auto wait_for_screens = [this] {
    if (!target_.close_after_screens()) return false;
    target_.show_status(texts::Tr(kClosesAfterScreens));
    return true;
  };
  if (wait_for_screens()) return false;
  return unsaved_work_.MayGoOn(UnsavedWork::Step::kClose, [this, wait_for_screens] {
    if (!wait_for_screens()) target_.close();
  });
}

void ProgramFiles::NoteSaved(const std::string& path, const std::string& program) {
  saved_program_ = program;
  last_saved_path_ = path;
  saved_revision_ = context_.document.Document().listing.Revision();
  target_.saved(path);
  // The Spectrum view loads the program under the tape's new name.
  context_.document.Present();
  unsaved_work_.Saved();  // a close or an open that waited for the save goes on
}

void ProgramFiles::NoteOpened(const std::string& path) {
  last_saved_path_ = path;
  saved_program_ = ProgramNow().text;
  saved_revision_ = context_.document.Document().listing.Revision();
}

void ProgramFiles::Forget() {
  saved_program_.clear();
  last_saved_path_.clear();
  saved_revision_.reset();
}

}  // namespace output
