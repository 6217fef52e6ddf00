// The listing picker: drive, folder and file lists of ".asc" listings, and
// "&Abrir", which opens the chosen one in the main window to go on drawing.
// Made at its first showing, then hidden after an open so that its lists
// stay where they were; "&Cancelar" and its close box unload it.
#pragma once

#include <functional>
#include <string>

#include "templates/file_picker.h"
#include "templates/picker_lists.h"
#include "ui/platform.h"

namespace input {

// The listings the file list shows, whatever the letter case of their names.
inline constexpr const char* kListingPattern = "*.asc";

class Formopenlisting : public templates::FilePicker {
 public:
  // Where a chosen listing goes: `open` opens the listing at a path, true
  // when it was opened, false when it was refused (the picker then stays
  // for another choice).
  struct Target {
    std::function<bool(const std::string&)> open;
  };
  // The window is built at once but neither loaded nor shown.
  Formopenlisting(ui::Platform& platform, Target target);

  // The listing "&Abrir" would open: the folder, a separator and the
  // selected file's name; empty while the picker is not loaded.
  std::string ListingPath;

  void Drive1_Change() override;
  void File1_Click() override;

 private:
  void Choose() override;  // opens the chosen listing
  void Load() override;
  void Unload() override;
  void UpdateListingPath();
  static const Form kForm;  // input/formopenlisting_form.cpp

  Target target_;
  templates::PickerLists lists_;
};

}  // namespace input
