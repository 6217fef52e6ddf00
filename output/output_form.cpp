// The code panel's controls as the window declares them: the code boxes,
// the settings frame with its step buttons, the clear-code button, the font
// sizes, and the reset, save and copy buttons beside them.
#include <stdexcept>
#include <string>
#include <utility>

#include "output/code_panel.h"
#include "texts/catalogue.h"
#include "texts/fill.h"
#include "texts/marker.h"

namespace output {

namespace {

using ui::ControlSpec;
using ui::Kind;

constexpr ui::Rgb kCodeBackground{255, 255, 255};
constexpr ui::Rgb kCodeLetters{0, 0, 0};  // black on white, as the Spectrum lists
constexpr double kCodeFontSize = 8.25;
const char* const kCodeFont = "Source Code Pro";

ControlSpec LabelSpec(std::string name, std::string caption) {
  return {.kind = Kind::Label, .name = std::move(name), .caption = std::move(caption)};
}

ControlSpec CodeBox(std::string name, std::string spoken) {
  return {.kind = Kind::TextBox,
          .name = std::move(name),
          .accessible_name = std::move(spoken),
          .multi_line = true,
          .whole_lines = true,
          .back_colour = kCodeBackground,
          .fore_colour = kCodeLetters,
          .font = kCodeFont,
          .font_size = kCodeFontSize};
}

ControlSpec SettingsBox(std::string name, std::string text, int max_length, std::string tooltip,
                        std::string spoken) {
  return {.kind = Kind::TextBox,
          .name = std::move(name),
          .caption = std::move(text),
          .tooltip = std::move(tooltip),
          .accessible_name = std::move(spoken),
          .container = "Frame2",
          .centred = true,
          .max_length = max_length};
}

ControlSpec& Declared(std::vector<ControlSpec>& c, const std::string& name) {
  for (ControlSpec& spec : c) {
    if (spec.name == name) return spec;
  }
  throw std::logic_error("the settings box " + name + " is not declared");
}

ControlSpec PictureButton(std::string name, std::string picture, std::string tooltip,
                          std::string container, std::function<void()> click, std::string spoken) {
  return {.kind = Kind::CommandButton,
          .name = std::move(name),
          .tooltip = std::move(tooltip),
          .accessible_name = std::move(spoken),
          .container = std::move(container),
          .picture = std::move(picture),
          .on = {.click = std::move(click)}};
}

}  // namespace

void CodePanel::DeclareCodeBoxes(std::vector<ControlSpec>& c) {
  c.push_back(CodeBox("Text3", N_("Código BASIC")));
  c.back().on.change = [this] { Text3_Change(); };
  c.back().on.lost_focus = [this] { Text3_LostFocus(); };
  c.push_back(LabelSpec("Label39", N_("Código de SUBrutinas recursivas:")));
  c.push_back(CodeBox("Text4", N_("Código de SUBrutinas")));
  c.back().on.change = [this] { Text4_Change(); };
  c.back().on.lost_focus = [this] { Text4_LostFocus(); };
}

void CodePanel::DeclareSettings(std::vector<ControlSpec>& c) {
  c.push_back(
      {.kind = Kind::Frame, .name = "Frame2", .caption = N_("Ajustes del Generador de Código")});
  c.push_back(LabelSpec("Label1", N_("Línea inicial")));
  c.back().container = "Frame2";
  c.push_back(SettingsBox("Text1", "10", 4,
                          N_(" Establece el número de línea inicial para el código generado "),
                          N_("Línea inicial")));
  c.push_back(LabelSpec("Label2", N_("Incremento contador líneas:")));
  c.back().container = "Frame2";
  c.push_back(
      SettingsBox("Text2", "2", 3,
                  N_(" Establece el incremento en el número de líneas del código BASIC (10, "
                     "20, 30, etc... ) "),
                  N_("Incremento de líneas")));
  c.push_back(LabelSpec("Label5", N_("Lín.inic. SubRut.")));
  c.back().container = "Frame2";
  c.push_back(SettingsBox("Text5", "9000", 5,
                          N_(" Establece el número de línea inicial para el código de SUBrutinas "
                             "recursivas "),
                          N_("Línea inicial de SUBrutinas")));
}

// The six step buttons carry their box's tooltip; the subroutine ones with
// one blank more, before it on the up button and after it on the down one.
// The blank goes on the translated tooltip: the catalogue holds the box's
// tooltip without it. The buttons of commands (clear code, reset, save,
// copy) do what their menu entries do.
void CodePanel::DeclareButtons(std::vector<ControlSpec>& c) {
  const std::string start = Declared(c, "Text1").tooltip;
  const std::string increment = Declared(c, "Text2").tooltip;
  const std::string subroutine = Declared(c, "Text5").tooltip;
  Declared(c, "Text1").on.lost_focus = [this] { Text1_LostFocus(); };
  Declared(c, "Text2").on.lost_focus = [this] { Text2_LostFocus(); };
  Declared(c, "Text5").on.lost_focus = [this] { Text5_LostFocus(); };
  c.push_back(PictureButton(
      "Command31", "down", start, "Frame2", [this] { Command31_Click(); },
      N_("Bajar la línea inicial")));
  c.push_back(PictureButton(
      "Command33", "up", start, "Frame2", [this] { Command33_Click(); },
      N_("Subir la línea inicial")));
  c.push_back(PictureButton(
      "Command32", "down", increment, "Frame2", [this] { Command32_Click(); },
      N_("Bajar el incremento")));
  c.push_back(PictureButton(
      "Command34", "up", increment, "Frame2", [this] { Command34_Click(); },
      N_("Subir el incremento")));
  c.push_back(PictureButton(
      "Command39", "down", texts::Tr(subroutine) + " ", "Frame2", [this] { Command39_Click(); },
      N_("Bajar la línea de SUBrutinas")));
  c.push_back(PictureButton(
      "Command38", "up", " " + texts::Tr(subroutine), "Frame2", [this] { Command38_Click(); },
      N_("Subir la línea de SUBrutinas")));
  editor::CommandRegistry& commands = context_.commands;
  c.push_back(
      commands.Bound(PictureButton("Command15", "clear-code", N_(" Borra todo el código generado "),
                                   "Frame2", {}, N_("Borrar código")),
                     "edit.clear-code"));

  c.push_back({.kind = Kind::Frame,
               .name = "Frame3",
               .caption = N_("Tamaño letra"),
               .container = "Frame2"});
  struct Size {
    const char* name;
    const char* caption;
    void (CodePanel::*handler)();
  };
  const Size sizes[] = {{"Option13", "7", &CodePanel::Option13_Click},
                        {"Option6", "8", &CodePanel::Option6_Click},
                        {"Option7", "10", &CodePanel::Option7_Click},
                        {"Option8", "12", &CodePanel::Option8_Click},
                        {"Option9", "14", &CodePanel::Option9_Click}};
  for (const Size& size : sizes) {
    auto handler = size.handler;
    c.push_back({.kind = Kind::OptionButton,
                 .name = size.name,
                 .caption = size.caption,
                 .accessible_name = texts::Fill(texts::Tr("Letra de %1 puntos"), {size.caption}),
                 .container = "Frame3",
                 .value = std::string(size.name) == "Option6" ? 1 : 0,
                 .on = {.click = [this, handler] { (this->*handler)(); }}});
  }

  c.push_back(commands.Bound(
      PictureButton(
          "Command30", "reset",
          N_(" RESETea y reinicializa todos los parámetros del programa ¡¡ Eliminando código!!! "),
          "", {}, N_("Reiniciar")),
      "file.reset"));
  c.push_back(commands.Bound(
      PictureButton("Command27", "save",
                    N_(" Guarda el código generado a un archivo de texto ASCII ... "), "", {},
                    N_("Guardar")),
      "file.save"));
  c.push_back(commands.Bound(
      PictureButton(
          "Command35", "copy",
          N_(" Copia todo el código generado (incluido SUBrutinas) al portapapeles del sistema "),
          "", {}, N_("Copiar listados")),
      "file.copy"));
}

}  // namespace output
