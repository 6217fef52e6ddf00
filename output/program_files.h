// The program's files: the save dialog and what the editor knows of the
// last save (the file, the program written, the listing's revision), and
// the question asked before a close, an open or a reset would lose work not
// saved, with the close that waits for the save it asked for.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "editor/panel_context.h"
#include "files/program_file.h"
#include "output/unsaved_work.h"

namespace output {

class Formsave;

class ProgramFiles {
 public:
  // What the files need of the Spectrum and the window.
  struct Target {
    // The file the drawing was opened from, or saved to since; empty when
    // it was not opened from a file.
    std::function<std::string()> opened_path;
    // The window's part of a save to `path`: the opened file follows it,
    // and the title shows it.
    std::function<void(const std::string& path)> saved;
    std::function<bool()> has_spectrum;
    // The display file of the program's run for the listing saved at
    // `listing_path`: `write` gets it at once (true) or once the run ended
    // (false).
    std::function<bool(const std::string& listing_path,
                       std::function<void(const std::array<std::uint8_t, 6912>&)> write)>
        screen_file;
    std::function<void(const std::string&)> show_status;  // the status line's message
    std::function<std::string()> web_page;                // the editor's own page
    // Whether saved screens still wait for their runs; then the window
    // closes once they are written.
    std::function<bool()> close_after_screens;
    std::function<void()> close;  // closes the window, asking nothing more
  };
  ProgramFiles(editor::PanelContext context, Target target);
  ~ProgramFiles();
  ProgramFiles(const ProgramFiles&) = delete;
  ProgramFiles& operator=(const ProgramFiles&) = delete;

  // Its command: the save dialog ("file.save"), which Command27 is bound to.
  void DeclareCommands();
  void OpenSaveDialog();
  // The save dialog once it has been shown; nullptr before.
  Formsave* SaveDialog() { return formsave_.get(); }

  // The program a save would write now: Text3, the STOP line, Text4.
  WholeProgram ProgramNow() const;
  // Whether the program differs from the one last saved and holds anything
  // (an empty program has nothing to lose).
  bool ListingChangedSinceSave() const;
  // The close question: with a listing changed since it was last saved, asks
  // whether to save it. Save opens the save dialog and closes the editor only
  // once that save succeeded; Discard lets it close; Cancel keeps it. A
  // saved screen still waiting for its run is written first; the window
  // closes then.
  bool QueryUnload();
  // The question before `step` (see UnsavedWork::MayGoOn).
  bool MayGoOn(UnsavedWork::Step step, std::function<void()> after_save = {},
               ui::Answer* answer = nullptr) {
    return unsaved_work_.MayGoOn(step, std::move(after_save), answer);
  }
  // A save wrote `program` into the listing file `path`; a close or an open
  // whose question asked for it goes on now.
  void NoteSaved(const std::string& path, const std::string& program);
  // The save dialog was left without saving: a close or an open waiting
  // for it is off.
  void NoteSaveAbandoned() { unsaved_work_.SaveAbandoned(); }
  // The listing file at `path` was opened: it counts as saved there, as the
  // document's listing stands now. Inside the open's edit.
  void NoteOpened(const std::string& path);
  // A new drawing (the reset): no file of its own, nothing saved.
  void Forget();

  // The listing file this drawing was last saved to (or opened from);
  // empty before the first save and after a reset.
  const std::string& LastSavedPath() const { return last_saved_path_; }
  // The listing's revision as last saved or opened.
  const std::optional<std::uint64_t>& SavedRevision() const { return saved_revision_; }

 private:
  editor::PanelContext context_;
  Target target_;
  std::shared_ptr<Formsave> formsave_;           // made at its first showing
  std::string saved_program_;                    // the program as last saved, empty before
  std::string last_saved_path_;                  // where it was saved
  std::optional<std::uint64_t> saved_revision_;  // of the listing as last saved or opened
  UnsavedWork unsaved_work_;
};

}  // namespace output
