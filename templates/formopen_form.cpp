// The template picker's controls as a form file declares them.
#include <string>

#include "templates/formopen.h"
#include "texts/marker.h"

namespace templates {

using ui::Kind;

const FilePicker::Form Formopen::kForm{
    .name = "Formopen",
    .caption = N_(" Plumio - Abrir plantilla ..."),
    .frame_caption = N_("Seleccione el archivo que contiene la plantilla a calcar desde el editor"),
    .pattern = kPicturePattern,
    .choose_caption = N_("&Abrir")};

std::vector<ui::ControlSpec> Formopen::OwnControls() {
  std::vector<ui::ControlSpec> c;
  c.push_back({.kind = Kind::Label,
               .name = "Label1",
               .caption = N_(" Imagen que se mostrará en el Editor:")});
  c.push_back({.kind = Kind::Picture,
               .name = "Picture1",
               .accessible_name = N_("Imagen que se mostrará en el editor")});
  c.push_back(
      {.kind = Kind::Label, .name = "Label2", .caption = N_(" Imagen completa redimensionada:")});
  c.push_back({.kind = Kind::Picture,
               .name = "Image2",
               .accessible_name = N_("Imagen completa redimensionada"),
               .stretch = true});
  c.push_back(
      {.kind = Kind::Label,
       .name = "Label3",
       .caption = N_("        Seleccione el fichero de imagen que desea cargar en el editor. La "
                     "imagen debe tener una resolución de 256 de ancho por 176 de alto "
                     "(resolución nativa del ZX-Spectrum), si no es el caso, redimensione la "
                     "imagen antes con cualquier software de retoque gráfico.")});
  return c;
}

std::vector<ui::ControlSpec> Formopen::ControlsAfter(Formopen* picker) {
  // Runs while the picker is loaded.
  return {{.kind = Kind::Timer,
           .name = "Timer1",
           .enabled = false,
           .interval_ms = 100,
           .on = {.timer = [picker] { picker->Timer1_Timer(); }}}};
}

}  // namespace templates
