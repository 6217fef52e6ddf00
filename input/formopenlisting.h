// The listing picker: drive, folder and file lists of ".asc" listings, and
// "&Abrir", which opens the chosen one in the main window to go on drawing.
// Made at its first showing, then hidden after an open so that its lists
// stay where they were; "&Cancelar" and its close box unload it.
#pragma once

#include <functional>
#include <string>

#include "templates/picker_lists.h"
#include "ui/platform.h"

namespace input {

// The listings the file list shows, whatever the letter case of their names.
inline constexpr const char* kListingPattern = "*.asc";

class Formopenlisting {
 public:
  // `open` opens the listing at a path: true when it was opened, false when
  // it was refused (the picker then stays for another choice).
  Formopenlisting(ui::Platform& platform, std::function<bool(const std::string&)> open);
  ~Formopenlisting() { window_.Silence(); }
  Formopenlisting(const Formopenlisting&) = delete;
  Formopenlisting& operator=(const Formopenlisting&) = delete;

  ui::Window& Window() { return window_; }

  // Shows the picker modally, loading it first when it is not loaded.
  void ShowModal();

  // The listing "&Abrir" would open: the folder, a separator and the
  // selected file's name; empty while the picker is not loaded.
  std::string ListingPath;

  void Form_Load();
  void Form_Unload();
  void Drive1_Change();
  void Dir1_Change();
  void File1_Click();
  void File1_DblClick();
  void Command1_Click();  // "&Abrir"
  void Command2_Click();  // "&Cancelar"

 private:
  ui::WindowSpec Declaration();
  void OpenChosenListing();
  void UpdateListingPath();

  ui::Platform& platform_;
  std::function<bool(const std::string&)> open_;
  bool loaded_ = false;
  ui::Window& window_;
  templates::PickerLists lists_;
  ui::DirList& Dir1 = window_.Get<ui::DirList>("Dir1");
  ui::FileList& File1 = window_.Get<ui::FileList>("File1");
};

}  // namespace input
