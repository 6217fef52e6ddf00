// The listing picker's controls as a form file declares them.
#include "input/formopenlisting.h"
#include "texts/marker.h"

namespace input {

namespace {

ui::ControlSpec InFrame(ui::ControlSpec spec) {
  spec.container = "Frame1";
  return spec;
}

}  // namespace

ui::WindowSpec Formopenlisting::Declaration() {
  using ui::Kind;
  ui::WindowSpec spec{.name = "Formopenlisting", .caption = N_(" Plumio - Abrir listado ...")};
  auto& c = spec.controls;
  c.push_back({.kind = Kind::Frame,
               .name = "Frame1",
               .caption = N_("Seleccione el listado .asc con el que desea seguir dibujando")});
  c.push_back(InFrame({.kind = Kind::DriveList,
                       .name = "Drive1",
                       .accessible_name = N_("Unidad"),
                       .on = {.change = [this] { Drive1_Change(); }}}));
  c.push_back(InFrame({.kind = Kind::DirList,
                       .name = "Dir1",
                       .accessible_name = N_("Carpeta"),
                       .on = {.change = [this] { Dir1_Change(); }}}));
  // Declared with its pattern, so that it lists listings only from the start.
  c.push_back(InFrame(
      {.kind = Kind::FileList,
       .name = "File1",
       .caption = kListingPattern,
       .accessible_name = N_("Archivos de la carpeta"),
       .on = {.click = [this] { File1_Click(); }, .dbl_click = [this] { File1_DblClick(); }}}));
  c.push_back({.kind = Kind::CommandButton,
               .name = "Command1",
               .caption = N_("&Abrir"),
               .default_button = true,  // Enter presses it
               .on = {.click = [this] { Command1_Click(); }}});
  c.push_back({.kind = Kind::CommandButton,
               .name = "Command2",
               .caption = N_("&Cancelar"),
               .on = {.click = [this] { Command2_Click(); }}});
  spec.unload = [this] { Form_Unload(); };
  spec.escape_closes = true;
  return spec;
}

}  // namespace input
