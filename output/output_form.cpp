#include "output/output_form.h"

#include <stdexcept>
#include <string>

#include "core/tramolux.h"
#include "texts/catalogue.h"
#include "texts/fill.h"
#include "texts/marker.h"

namespace output {

namespace {

using core::Tramolux;
using ui::ControlSpec;
using ui::Kind;

ControlSpec& Declared(std::vector<ControlSpec>& c, const std::string& name) {
  for (ControlSpec& spec : c) {
    if (spec.name == name) return spec;
  }
  throw std::logic_error("the settings box " + name + " is not declared");
}

ControlSpec PictureButton(std::string name, std::string picture, std::string tooltip,
                          std::string container, void (Tramolux::*handler)(), Tramolux& w,
                          std::string spoken) {
  return {.kind = Kind::CommandButton,
          .name = std::move(name),
          .tooltip = std::move(tooltip),
          .accessible_name = std::move(spoken),
          .container = std::move(container),
          .picture = std::move(picture),
          .on = {.click = [&w, handler] { (w.*handler)(); }}};
}

// The six step buttons carry their box's tooltip; the subroutine ones with
// one blank more, before it on the up button and after it on the down one.
// The blank goes on the translated tooltip: the catalogue holds the box's
// tooltip without it.
void AddStepButtons(std::vector<ControlSpec>& c, Tramolux& w) {
  const std::string start = Declared(c, "Text1").tooltip;
  const std::string increment = Declared(c, "Text2").tooltip;
  const std::string subroutine = Declared(c, "Text5").tooltip;
  Declared(c, "Text1").on.lost_focus = [&w] { w.Text1_LostFocus(); };
  Declared(c, "Text2").on.lost_focus = [&w] { w.Text2_LostFocus(); };
  Declared(c, "Text5").on.lost_focus = [&w] { w.Text5_LostFocus(); };
  c.push_back(PictureButton("Command31", "down", start, "Frame2", &Tramolux::Command31_Click, w,
                            N_("Bajar la línea inicial")));
  c.push_back(PictureButton("Command33", "up", start, "Frame2", &Tramolux::Command33_Click, w,
                            N_("Subir la línea inicial")));
  c.push_back(PictureButton("Command32", "down", increment, "Frame2", &Tramolux::Command32_Click, w,
                            N_("Bajar el incremento")));
  c.push_back(PictureButton("Command34", "up", increment, "Frame2", &Tramolux::Command34_Click, w,
                            N_("Subir el incremento")));
  c.push_back(PictureButton("Command39", "down", texts::Tr(subroutine) + " ", "Frame2",
                            &Tramolux::Command39_Click, w, N_("Bajar la línea de SUBrutinas")));
  c.push_back(PictureButton("Command38", "up", " " + texts::Tr(subroutine), "Frame2",
                            &Tramolux::Command38_Click, w, N_("Subir la línea de SUBrutinas")));
}

void AddFontSizes(std::vector<ControlSpec>& c, Tramolux& w) {
  c.push_back({.kind = Kind::Frame,
               .name = "Frame3",
               .caption = N_("Tamaño letra"),
               .container = "Frame2"});
  struct Size {
    const char* name;
    const char* caption;
    void (Tramolux::*handler)();
  };
  const Size sizes[] = {{"Option13", "7", &Tramolux::Option13_Click},
                        {"Option6", "8", &Tramolux::Option6_Click},
                        {"Option7", "10", &Tramolux::Option7_Click},
                        {"Option8", "12", &Tramolux::Option8_Click},
                        {"Option9", "14", &Tramolux::Option9_Click}};
  for (const Size& size : sizes) {
    auto handler = size.handler;
    c.push_back({.kind = Kind::OptionButton,
                 .name = size.name,
                 .caption = size.caption,
                 .accessible_name = texts::Fill(texts::Tr("Letra de %1 puntos"), {size.caption}),
                 .container = "Frame3",
                 .value = std::string(size.name) == "Option6" ? 1 : 0,
                 .on = {.click = [&w, handler] { (w.*handler)(); }}});
  }
}

}  // namespace

void AddSettingsAndOutput(std::vector<ControlSpec>& c, Tramolux& w) {
  AddStepButtons(c, w);
  c.push_back(PictureButton("Command15", "clear-code", N_(" Borra todo el código generado "),
                            "Frame2", &Tramolux::Command15_Click, w, N_("Borrar código")));
  AddFontSizes(c, w);
  c.push_back(PictureButton(
      "Command30", "reset",
      N_(" RESETea y reinicializa todos los parámetros del programa ¡¡ Eliminando código!!! "), "",
      &Tramolux::Command30_Click, w, N_("Reiniciar")));
  c.push_back(PictureButton("Command27", "save",
                            N_(" Guarda el código generado a un archivo de texto ASCII ... "), "",
                            &Tramolux::Command27_Click, w, N_("Guardar")));
  c.push_back(PictureButton(
      "Command35", "copy",
      N_(" Copia todo el código generado (incluido SUBrutinas) al portapapeles del sistema "), "",
      &Tramolux::Command35_Click, w, N_("Copiar listados")));
}

}  // namespace output
