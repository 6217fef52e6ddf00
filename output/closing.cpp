// Keeping the work: what was saved, the status message and the question
// asked before the editor closes with unsaved work.
#include <memory>

#include "core/tramolux.h"
#include "output/formsave.h"
#include "output/program_file.h"

namespace core {

namespace {
const char* const kCloseQuestion =
    "El listado ha cambiado desde la última vez que se guardó.\r\r"
    "¿Desea guardarlo antes de salir? Si no lo guarda, perderá el código y el dibujo.";
const char* const kCloseTitle = "Plumio - Salir";
}  // namespace

std::string Tramolux::WholeProgramText() const {
  return output::ComposeProgram(Text3.Text(), Text4.Text()).text;
}

bool Tramolux::ListingChangedSinceSave() const {
  return WholeProgramText() != saved_program_;
}

bool Tramolux::Form_QueryUnload() {
  if (!ListingChangedSinceSave()) return true;
  const ui::Answer answer = platform_.MessageBox(
      kCloseQuestion, kCloseTitle, ui::Buttons::SaveDiscardCancel, ui::Icon::Question);
  if (answer == ui::kDiscard) return true;
  if (answer == ui::kSave) {
    close_after_save_ = true;
    Command27_Click();
  }
  return false;
}

void Tramolux::NoteSaved(const std::string& path, const std::string& program) {
  saved_program_ = program;
  last_saved_path_ = path;
  if (close_after_save_) {
    close_after_save_ = false;
    window_.Close();
  }
}

void Tramolux::NoteSaveAbandoned() {
  close_after_save_ = false;
}

void Tramolux::ShowStatusMessage(const std::string& text) {
  LabelStatusMessage.SetCaption(text);
}

}  // namespace core
