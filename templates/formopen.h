// The template picker: drive, folder and file lists, two previews of the
// chosen picture, and "&Abrir", which puts it behind the drawing on the main
// window's screen.
#pragma once

#include <functional>
#include <string>

#include "templates/picker_lists.h"
#include "ui/platform.h"

namespace templates {

// The pictures the file list shows, whatever the letter case of their names:
// picture files and Spectrum screen files.
inline constexpr const char* kPicturePattern = "*.jpg;*.jpeg;*.gif;*.bmp;*.png;*.scr";

class Formopen {
 public:
  // Where a chosen picture goes: `paper` gives the paper colour the
  // previews show it on, `take` puts it behind the drawing.
  struct Target {
    std::function<ui::Rgb()> paper;
    std::function<void(ui::Image)> take;
  };
  // The window is built at once but neither loaded nor shown.
  Formopen(ui::Platform& platform, Target target);
  // The window stays with the platform; its handlers, which call this
  // object, go with it.
  ~Formopen() { window_.Silence(); }
  Formopen(const Formopen&) = delete;
  Formopen& operator=(const Formopen&) = delete;

  ui::Window& Window() { return window_; }

  // Shows the picker modally, loading it first when it is not loaded (its
  // first showing, and the first after it was closed).
  void ShowModal();

  // The picture that "&Abrir" would load: the folder, a separator and the
  // selected file's name; empty while the picker is not loaded.
  std::string TemplatePath;

  void Form_Load();
  void Form_Unload();
  void Drive1_Change();
  void Dir1_Change();
  void Timer1_Timer();
  void File1_Click();
  void File1_DblClick();
  void Command1_Click();
  void Command2_Click();

 private:
  void OpenChosenPicture();
  ui::WindowSpec Declaration();
  void UpdateTemplatePath();

  ui::Platform& platform_;
  Target target_;
  bool loaded_ = false;
  ui::Window& window_;
  PickerLists lists_;
  ui::DirList& Dir1 = window_.Get<ui::DirList>("Dir1");
  ui::FileList& File1 = window_.Get<ui::FileList>("File1");
  ui::PictureControl& Picture1 = window_.Get<ui::PictureControl>("Picture1");
  ui::PictureControl& Image2 = window_.Get<ui::PictureControl>("Image2");
  ui::Timer& Timer1 = window_.Get<ui::Timer>("Timer1");
};

}  // namespace templates
