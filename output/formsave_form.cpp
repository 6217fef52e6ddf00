// The save dialog's controls as its form declares them.
#include "output/formsave.h"
#include "texts/marker.h"

namespace output {

namespace {
using ui::ControlSpec;
using ui::Kind;
constexpr ui::Rgb kWhite{255, 255, 255};
}  // namespace

ui::WindowSpec Formsave::Declaration() {
  ui::WindowSpec spec{.name = "Formsave",
                      .caption = N_(" Plumio - Guardar código BASIC en archivo ASCII, TAP ...")};
  auto& c = spec.controls;
  c.push_back(
      {.kind = Kind::Frame,
       .name = "Frame1",
       .caption = N_("Seleccione la ubicación para guardar el archivo de código ZX-BASIC")});
  c.push_back({.kind = Kind::DriveList,
               .name = "Drive1",
               .accessible_name = N_("Unidad"),
               .container = "Frame1",
               .on = {.change = [this] { Drive1_Change(); }}});
  c.push_back({.kind = Kind::DirList,
               .name = "Dir1",
               .accessible_name = N_("Carpeta"),
               .container = "Frame1",
               .on = {.change = [this] { Dir1_Change(); }}});
  c.push_back(
      {.kind = Kind::FileList,
       .name = "File1",
       .caption = "*.asc;*.tap",
       .accessible_name = N_("Archivos de la carpeta"),
       .container = "Frame1",
       .on = {.click = [this] { File1_Click(); }, .dbl_click = [this] { File1_DblClick(); }}});
  c.push_back({.kind = Kind::Label, .name = "Label1", .caption = N_("Nombre del archivo:")});
  c.push_back({.kind = Kind::TextBox,
               .name = "Text1",
               .accessible_name = N_("Nombre del archivo"),
               .back_colour = kWhite,
               .on = {.got_focus = [this] { Text1_GotFocus(); },
                      .lost_focus = [this] { Text1_LostFocus(); }}});
  c.push_back({.kind = Kind::CheckBox, .name = "Check1", .caption = N_("  Agregar formato .TAP")});
  c.push_back({.kind = Kind::CheckBox,
               .name = "CheckSaveScreen",
               .caption = N_("Agregar pantalla .SCR"),
               .tooltip = kScreenTickTip});
  c.push_back({.kind = Kind::CommandButton,
               .name = "Command1",
               .caption = N_("&Guardar"),
               .default_button = true,  // Enter presses it
               .on = {.click = [this] { Command1_Click(); }}});
  c.push_back({.kind = Kind::CommandButton,
               .name = "Command2",
               .caption = N_("&Cancelar"),
               .on = {.click = [this] { Command2_Click(); }}});
  c.push_back(
      {.kind = Kind::Label,
       .name = "Label2",
       .caption = N_("       Los ficheros almacenados en formato ASCII contienen el código BASIC "
                     "generado por el editor Plumio. Con la casilla «Agregar formato .TAP» "
                     "marcada, Plumio escribe también la cinta .tap, lista para cargar en un "
                     "emulador o máquina real, sin convertir nada con otro programa.")});
  c.push_back({.kind = Kind::Label,
               .name = "Label19",
               .caption = N_("Descargue BASin para convertir a otros formatos ..."),
               .tooltip = N_(" Descarga la utilidad BASin para convertir el código generado en "
                             "cualquier formato (.SNA, .Z80, .TAP) "),
               .fore_colour = ui::Rgb{0, 0, 255},
               .on = {.click = [this] { Label19_Click(); }}});
  spec.unload = [this] { Form_Unload(); };
  spec.escape_closes = true;
  return spec;
}

}  // namespace output
