// The template picker: drive, folder and file lists, two previews of the
// chosen picture, and "&Abrir", which puts it behind the drawing on the main
// window's screen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "templates/file_picker.h"
#include "templates/picker_lists.h"
#include "ui/platform.h"

namespace templates {

// The pictures the file list shows, whatever the letter case of their names:
// picture files and Spectrum screen files.
inline constexpr const char* kPicturePattern = "*.jpg;*.jpeg;*.gif;*.bmp;*.png;*.scr";

class Formopen : public FilePicker {
 public:
  // Where a chosen picture goes: `paper` gives the paper colour the
  // previews show it on, `take` puts it behind the drawing.
  struct Target {
    std::function<ui::Rgb()> paper;
    std::function<void(ui::Image)> take;
  };
  // The window is built at once but neither loaded nor shown.
  Formopen(ui::Platform& platform, Target target);

  // The picture that "&Abrir" would load: the folder, a separator and the
  // selected file's name; empty while the picker is not loaded.
  std::string TemplatePath;

  void Drive1_Change() override;
  void Timer1_Timer();
  void File1_Click() override;

 private:
  void Choose() override;  // opens the chosen picture
  void Load() override;
  void Unload() override;
  // The picker's own controls, between the lists and the buttons and after
  // these (templates/formopen_form.cpp).
  static const Form kForm;
  static std::vector<ui::ControlSpec> OwnControls();
  static std::vector<ui::ControlSpec> ControlsAfter(Formopen* picker);
  void UpdateTemplatePath();

  Target target_;
  PickerLists lists_;
  ui::PictureControl& Picture1 = window_.Get<ui::PictureControl>("Picture1");
  ui::PictureControl& Image2 = window_.Get<ui::PictureControl>("Image2");
  ui::Timer& Timer1 = window_.Get<ui::Timer>("Timer1");
};

}  // namespace templates
