// The save dialog's controls as its form declares them.
#include "output/formsave.h"
#include "texts/marker.h"

namespace output {

namespace {
using ui::Kind;
constexpr ui::Rgb kWhite{255, 255, 255};
}  // namespace

const templates::FilePicker::Form Formsave::kForm{
    .name = "Formsave",
    .caption = N_(" Plumio - Guardar código BASIC en archivo ASCII, TAP ..."),
    .frame_caption = N_("Seleccione la ubicación para guardar el archivo de código ZX-BASIC"),
    .pattern = "*.asc;*.tap",
    .choose_caption = N_("&Guardar")};

std::vector<ui::ControlSpec> Formsave::OwnControls(Formsave* dialog) {
  std::vector<ui::ControlSpec> c;
  c.push_back({.kind = Kind::Label, .name = "Label1", .caption = N_("Nombre del archivo:")});
  c.push_back({.kind = Kind::TextBox,
               .name = "Text1",
               .accessible_name = N_("Nombre del archivo"),
               .back_colour = kWhite,
               .on = {.got_focus = [dialog] { dialog->Text1_GotFocus(); },
                      .lost_focus = [dialog] { dialog->Text1_LostFocus(); }}});
  c.push_back({.kind = Kind::CheckBox, .name = "Check1", .caption = N_("  Agregar formato .TAP")});
  c.push_back({.kind = Kind::CheckBox,
               .name = "CheckSaveScreen",
               .caption = N_("Agregar pantalla .SCR"),
               .tooltip = kScreenTickTip});
  return c;
}

std::vector<ui::ControlSpec> Formsave::ControlsAfter(Formsave* dialog) {
  std::vector<ui::ControlSpec> c;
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
               .on = {.click = [dialog] { dialog->Label19_Click(); }}});
  return c;
}

}  // namespace output
