// What the editor's three file pickers (the template picker, the listing
// picker and the save dialog) share: a window with a frame of drive, folder
// and file lists (Drive1, Dir1, File1 in Frame1), the picker's own
// controls, the button that takes the chosen file (Command1, which Enter
// presses) and "&Cancelar" (Command2); the loading at the first showing and
// at the first after the picker was closed (its close box and Escape
// unload it); and the handlers of those controls. Each picker adds its own
// controls and says what its lists and its choice do.
#pragma once

#include <string>
#include <vector>

#include "ui/platform.h"

namespace templates {

class FilePicker {
 public:
  // The window stays with the platform; its handlers, which call this
  // object, go with it.
  virtual ~FilePicker() { window_.Silence(); }
  FilePicker(const FilePicker&) = delete;
  FilePicker& operator=(const FilePicker&) = delete;

  ui::Window& Window() { return window_; }
  bool Loaded() const { return loaded_; }

  // Shows the picker modally, loading it first when it is not loaded.
  void ShowModal();

  void Form_Load();
  void Form_Unload();
  virtual void Drive1_Change() = 0;
  void Dir1_Change();  // the file list follows the folder list
  virtual void File1_Click() = 0;
  void File1_DblClick() { Choose(); }
  void Command1_Click() { Choose(); }
  virtual void Command2_Click();  // closes the picker, which unloads it

 protected:
  // The window's declaration: its name and caption, the frame's caption,
  // the files the file list shows and the caption of Command1.
  struct Form {
    const char* name;
    const char* caption;
    const char* frame_caption;
    const char* pattern;
    const char* choose_caption;
  };
  // Builds the window, neither loaded nor shown: the lists' frame, `own`
  // under it, the two buttons, then `after`. The handlers of `own` and
  // `after` may call the picker only once it is built.
  FilePicker(ui::Platform& platform, const Form& form, std::vector<ui::ControlSpec> own,
             std::vector<ui::ControlSpec> after = {});

  // Command1 and a double click on a file.
  virtual void Choose() = 0;
  // At the loading, once the picker counts as loaded, and at the unloading.
  virtual void Load() {}
  virtual void Unload() {}
  // Once loaded, just before the picker is shown.
  virtual void Showing() {}

  ui::Platform& platform_;
  ui::Window& window_;
  bool loaded_ = false;
  ui::DriveList& Drive1 = window_.Get<ui::DriveList>("Drive1");
  ui::DirList& Dir1 = window_.Get<ui::DirList>("Dir1");
  ui::FileList& File1 = window_.Get<ui::FileList>("File1");

 private:
  ui::WindowSpec Declaration(const Form& form, std::vector<ui::ControlSpec> own,
                             std::vector<ui::ControlSpec> after);
};

}  // namespace templates
