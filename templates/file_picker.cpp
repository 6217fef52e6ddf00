#include "templates/file_picker.h"

#include <utility>

#include "templates/picker_lists.h"
#include "texts/marker.h"

namespace templates {

FilePicker::FilePicker(ui::Platform& platform, const Form& form, std::vector<ui::ControlSpec> own,
                       std::vector<ui::ControlSpec> after)
    : platform_(platform),
      window_(platform.CreateWindow(Declaration(form, std::move(own), std::move(after)))) {}

ui::WindowSpec FilePicker::Declaration(const Form& form, std::vector<ui::ControlSpec> own,
                                       std::vector<ui::ControlSpec> after) {
  using ui::Kind;
  ui::WindowSpec spec{.name = form.name, .caption = form.caption};
  auto& c = spec.controls;
  c.push_back({.kind = Kind::Frame, .name = "Frame1", .caption = form.frame_caption});
  PickerLists::Declare(c, "Frame1", form.pattern,
                       {.drive_change = [this] { Drive1_Change(); },
                        .dir_change = [this] { Dir1_Change(); },
                        .file_click = [this] { File1_Click(); },
                        .file_dbl_click = [this] { File1_DblClick(); }});
  for (ui::ControlSpec& control : own) c.push_back(std::move(control));
  c.push_back({.kind = Kind::CommandButton,
               .name = "Command1",
               .caption = form.choose_caption,
               .default_button = true,  // Enter presses it
               .on = {.click = [this] { Command1_Click(); }}});
  c.push_back({.kind = Kind::CommandButton,
               .name = "Command2",
               .caption = N_("&Cancelar"),
               .on = {.click = [this] { Command2_Click(); }}});
  for (ui::ControlSpec& control : after) c.push_back(std::move(control));
  spec.unload = [this] { Form_Unload(); };
  spec.escape_closes = true;
  return spec;
}

void FilePicker::ShowModal() {
  if (!loaded_) Form_Load();
  Showing();
  window_.Show(true);
}

void FilePicker::Form_Load() {
  loaded_ = true;
  Load();
}

void FilePicker::Form_Unload() {
  loaded_ = false;
  Unload();
}

void FilePicker::Dir1_Change() {
  File1.SetPath(Dir1.Path());
}

void FilePicker::Command2_Click() {
  window_.Close();
}

}  // namespace templates
