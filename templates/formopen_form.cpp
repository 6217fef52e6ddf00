// The template picker's controls as a form file declares them.
#include <string>

#include "templates/formopen.h"
#include "texts/marker.h"

namespace templates {

using ui::Kind;

ui::WindowSpec Formopen::Declaration() {
  ui::WindowSpec spec{.name = "Formopen", .caption = N_(" Plumio - Abrir plantilla ...")};
  auto& c = spec.controls;
  c.push_back(
      {.kind = Kind::Frame,
       .name = "Frame1",
       .caption = N_("Seleccione el archivo que contiene la plantilla a calcar desde el editor")});
  PickerLists::Declare(c, "Frame1", kPicturePattern,
                       {.drive_change = [this] { Drive1_Change(); },
                        .dir_change = [this] { Dir1_Change(); },
                        .file_click = [this] { File1_Click(); },
                        .file_dbl_click = [this] { File1_DblClick(); }});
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
  c.push_back({.kind = Kind::CommandButton,
               .name = "Command1",
               .caption = N_("&Abrir"),
               .default_button = true,  // Enter presses it
               .on = {.click = [this] { Command1_Click(); }}});
  c.push_back({.kind = Kind::CommandButton,
               .name = "Command2",
               .caption = N_("&Cancelar"),
               .on = {.click = [this] { Command2_Click(); }}});
  // Runs while the picker is loaded.
  c.push_back({.kind = Kind::Timer,
               .name = "Timer1",
               .enabled = false,
               .interval_ms = 100,
               .on = {.timer = [this] { Timer1_Timer(); }}});
  spec.unload = [this] { Form_Unload(); };
  spec.escape_closes = true;
  return spec;
}

}  // namespace templates
