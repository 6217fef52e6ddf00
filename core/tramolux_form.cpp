// The main window's controls as a form file declares them: kind, name,
// caption, tooltip, start state and the handler each event runs.
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "colours/colour_panel_form.h"
#include "colours/palette.h"
#include "core/fills_airbrush_form.h"
#include "core/tramolux.h"
#include "draw/toolbox.h"
#include "help/help_links.h"
#include "output/output_form.h"
#include "templates/template_buttons.h"
#include "texts/catalogue.h"
#include "texts/marker.h"
#include "udg/udg_form.h"

namespace core {

namespace {

using ui::ControlSpec;
using ui::Kind;

constexpr ui::Rgb kCodeBackground{255, 255, 255};
constexpr ui::Rgb kCodeLetters{0, 0, 0};  // black on white, as the Spectrum lists
constexpr double kCodeFontSize = 8.25;
const char* const kCodeFont = "Source Code Pro";
const char* const kSpectrumViewTip = N_(
    " La vista Spectrum se usa mientras se genera código BASIC: active \"Generar código BASIC\" ");

ControlSpec LabelSpec(std::string name, std::string caption, std::string tooltip = "") {
  return {.kind = Kind::Label,
          .name = std::move(name),
          .caption = std::move(caption),
          .tooltip = std::move(tooltip)};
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

void AddScreen(std::vector<ControlSpec>& c, Tramolux& w) {
  c.push_back({.kind = Kind::Shape,
               .name = "Shape1",
               .accessible_name = N_("Borde de la pantalla"),
               .back_colour = colours::DisplayPalette(1)});
  c.push_back(
      {.kind = Kind::Screen,
       .name = "Picture1",
       .tooltip = N_(" Puedes cargar imágenes sobre la pantalla para usarlas como plantillas "),
       .accessible_name = N_("Pantalla del Spectrum"),
       .on = {.mouse_down = [&w](const ui::MouseEvent& e) { w.Picture1_MouseDown(e); },
              .mouse_move = [&w](const ui::MouseEvent& e) { w.Picture1_MouseMove(e); },
              .mouse_up = [&w](const ui::MouseEvent& e) { w.Picture1_MouseUp(e); }}});
  c.push_back(LabelSpec("Label3", N_("xxx"),
                        N_(" Muestra valor de coordenada X en pantalla del ZX-Spectrum")));
  c.push_back(LabelSpec("Label4", N_("yyy"),
                        N_(" Muestra valor de coordenada Y en pantalla del ZX-Spectrum")));
  c.push_back(LabelSpec("Label8", N_("0"),
                        N_(" Límite inferior de coordenadas X en pantalla ZX-Spectrum ")));
  c.push_back(LabelSpec("Label9", N_("255"),
                        N_(" Límite superior de coordenadas X en pantalla ZX-Spectrum ")));
  c.push_back(LabelSpec("Label7", N_("0"),
                        N_(" Límite inferior de coordenadas Y en pantalla ZX-Spectrum ")));
  c.push_back(LabelSpec("Label10", N_("175"),
                        N_(" Límite superior de coordenadas Y en pantalla ZX-Spectrum ")));
  c.push_back(w.Commands().Bound({.kind = Kind::CheckBox,
                                  .name = "CheckSpectrumView",
                                  .caption = N_("Vista Spectrum"),
                                  .tooltip = kSpectrumViewTip,
                                  .value = 1},
                                 "view.spectrum"));
  // The screen's zoom and cell grid, and how the template shows.
  c.push_back({.kind = Kind::ComboBox,
               .name = "ComboZoom",
               .tooltip = N_(" Aumento de la pantalla (Ctrl+más, Ctrl+menos) "),
               .accessible_name = N_("Zoom de la pantalla"),
               .items = {"x1", "x2", "x3", "x4"},
               .on = {.click = [&w] { w.ComboZoom_Click(); }}});
  c.push_back(
      w.Commands().Bound({.kind = Kind::CheckBox,
                          .name = "CheckGrid",
                          .caption = N_("Rejilla"),
                          .tooltip = N_(" Muestra las celdas de 8x8 que deciden los colores ")},
                         "view.grid"));
  c.push_back(LabelSpec("LabelTemplateStrength", N_("Plantilla:")));
  c.push_back({.kind = Kind::HScrollBar,
               .name = "HScrollTemplateStrength",
               .tooltip = N_(" Intensidad de la plantilla sobre el PAPER "),
               .accessible_name = N_("Intensidad de la plantilla"),
               .value = 100,
               .minimum = 0,
               .maximum = 100,
               .small_change = 5,
               .large_change = 20,
               .on = {.change = [&w] { w.HScrollTemplateStrength_Change(); }}});
  c.push_back(LabelSpec("LabelTemplateStrengthValue", N_("100 %")));
  c.push_back(
      w.Commands().Bound({.kind = Kind::CheckBox,
                          .name = "CheckTemplateVisible",
                          .caption = N_("Ver"),
                          .tooltip = N_(" Muestra u oculta la plantilla sin tocar el dibujo "),
                          .accessible_name = N_("Plantilla visible"),
                          .value = 1},
                         "view.template-visible"));
}

void AddStatusLine(std::vector<ControlSpec>& c, Tramolux& w) {
  for (auto [name, caption] : {std::pair{"Label13", "PAPER"},
                               {"Label16", "0"},
                               {"Label27", "BRIGHT"},
                               {"Label26", "0"},
                               {"Label14", "BORDER"},
                               {"Label17", "0"},
                               {"Label20", "INK"},
                               {"Label19", "0"},
                               {"Label15", "BRIGHT"},
                               {"Label18", "0"}}) {
    c.push_back(LabelSpec(name, caption));
  }
  c.push_back(LabelSpec("LabelProgramSize", "",
                        N_(" Tamaño del programa BASIC y memoria que le queda libre en un "
                           "Spectrum 48K ")));
  c.push_back(LabelSpec("LabelSpectrumReport", "",
                        N_(" Lo que el Spectrum informa al ejecutar el programa; pulse sobre un "
                           "error para ir a su línea ")));
  c.back().on.click = [&w] { w.LabelSpectrumReport_Click(); };
  c.push_back({.kind = Kind::ProgressBar,
               .name = "ProgressSpectrumRun",
               .tooltip = N_(" Parte del tiempo máximo de Spectrum que lleva la ejecución ")});
  // Polls a Spectrum run that outlasted the window's wait.
  c.push_back({.kind = Kind::Timer,
               .name = "TimerSpectrum",
               .enabled = false,
               .interval_ms = 10,
               .on = {.timer = [&w] { w.TimerSpectrum_Timer(); }}});
  c.push_back(LabelSpec("LabelStatusMessage", "", N_(" Avisos del editor ")));
}

void AddModes(std::vector<ControlSpec>& c, Tramolux& w) {
  c.push_back({.kind = Kind::Frame, .name = "Frame1", .caption = N_("Modos de dibujo:")});
  // The mode buttons, one an entry of the toolbox; the first starts selected.
  const std::span<const draw::ToolEntry> modes = draw::Toolbox();
  for (std::size_t mode = 0; mode < modes.size(); ++mode) {
    c.push_back({.kind = Kind::OptionButton,
                 .name = modes[mode].control,
                 .caption = modes[mode].texts.caption,
                 .tooltip = modes[mode].texts.tooltip,
                 .container = "Frame1",
                 .column = modes[mode].column,
                 .value = mode == 0 ? 1 : 0,
                 .on = {.click = [&w, mode] { w.ChooseMode(mode); }}});
  }
  c.push_back(LabelSpec("Label34", N_("Modos artísticos:"),
                        N_(" Use estos modos lo mínimo posible o en pantallas de carga. El código "
                           "resultante puede ser excesivo. ")));
  c.back().container = "Frame1";
  c.push_back({.kind = Kind::CommandButton,
               .name = "Command43",
               .caption = N_("x"),
               .tooltip = N_(" Pulse para finalizar el trazado de líneas conectadas en modo DRAW "),
               .accessible_name = N_("Terminar DRAW"),
               .container = "Frame1",
               .back_colour = ui::Rgb{255, 0, 0},
               .fore_colour = ui::Rgb{255, 255, 255},
               .on = {.click = [&w] { w.Command43_Click(); }}});
  // At start the PLOT text stands with ten leading blanks instead of five.
  c.push_back(
      LabelSpec("Label28", std::string(5, ' ') + texts::Tr(draw::Toolbox().front().texts.help)));
}

void AddCode(std::vector<ControlSpec>& c, Tramolux& w) {
  // It shows the document's switch; its click switches it.
  c.push_back(w.Commands().Bound(
      {.kind = Kind::CheckBox, .name = "Check3", .caption = N_("Generar código BASIC:")},
      "code.generate"));
  c.push_back(CodeBox("Text3", N_("Código BASIC")));
  c.back().on.change = [&w] { w.Text3_Change(); };
  c.back().on.lost_focus = [&w] { w.Text3_LostFocus(); };
  c.push_back(LabelSpec("Label39", N_("Código de SUBrutinas recursivas:")));
  c.push_back(CodeBox("Text4", N_("Código de SUBrutinas")));
  c.back().on.change = [&w] { w.Text4_Change(); };
  c.back().on.lost_focus = [&w] { w.Text4_LostFocus(); };
}

void AddSettings(std::vector<ControlSpec>& c) {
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

// Beside the save and copy buttons; disabled while there is nothing to take
// back or bring back.
void AddUndoRedo(std::vector<ControlSpec>& c, Tramolux& w) {
  for (const auto& [name, command] :
       {std::pair{"CommandUndo", "edit.undo"}, std::pair{"CommandRedo", "edit.redo"}}) {
    c.push_back(w.Commands().Button(name, command));
    c.back().enabled = false;
  }
}

void AddBanner(std::vector<ControlSpec>& c, Tramolux& w) {
  c.push_back(LabelSpec("Label32", help::kBannerCaption));
  c.back().on.click = [&w] { w.Help().Label32_Click(); };
  c.push_back({.kind = Kind::Timer, .name = "Timer2", .interval_ms = 500, .on = {.timer = [&w] {
                                                                            w.Timer2_Timer();
                                                                          }}});
}

}  // namespace

ui::WindowSpec Tramolux::Declaration() {
  DeclareCommands();
  ui::WindowSpec spec{.name = "Tramolux", .caption = kProgramTitle};
  auto& c = spec.controls;
  colours::AddColourPanel(c, *this);
  AddScreen(c, *this);
  AddStatusLine(c, *this);
  AddModes(c, *this);
  AddCode(c, *this);
  AddSettings(c);
  AddBanner(c, *this);

  // Colour panel and program header (colours/).
  colours::AddCodeBoxColours(c, *this);

  // Drawing modes (core/).
  AddFillAndAirbrushControls(c, *this);

  // UDG editor (udg/).
  udg::AddUdgEditor(c, *this);

  // Generator settings, reset and output (output/).
  output::AddSettingsAndOutput(c, *this);
  AddUndoRedo(c, *this);
  // Opening a listing (input/), beside the save button.
  listing_opener_.Declare(c);

  // Templates (templates/).
  templates_.Declare(c);

  // Help and links (help/).
  help_.Declare(c);

  // The menu bar (core/menu_bar.cpp).
  AddMenuBar(c, *this);

  // The history keys stay the window's, also while typing is under way and
  // nothing is ready to undo yet; the Editar entries show them. Ctrl+O and
  // the zoom keys are their menu entries'.
  spec.shortcuts = {{"Ctrl+Z", [this] { commands_.Run("edit.undo"); }},
                    {"Ctrl+Y", [this] { commands_.Run("edit.redo"); }},
                    {"Ctrl+Shift+Z", [this] { commands_.Run("edit.redo"); }}};
  spec.resize = [this] { Form_Resize(); };
  spec.unload = [this] { Form_Unload(); };
  spec.query_unload = [this] { return Form_QueryUnload(); };
  return spec;
}

}  // namespace core
