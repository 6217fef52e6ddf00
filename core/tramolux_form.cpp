// The main window's controls as a form file declares them: kind, name,
// caption, tooltip, start state and the handler each event runs.
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "colours/colour_panel_form.h"
#include "colours/palette.h"
#include "core/tramolux.h"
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

void AddStatusLine(std::vector<ControlSpec>& c, SpectrumBinding& spectrum) {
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
  spectrum.DeclareReport(c);
  c.push_back(LabelSpec("LabelStatusMessage", "", N_(" Avisos del editor ")));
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
  c.back().on.click = [&w] { w.Label32_Click(); };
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
  screen_.DeclareScreen(c);
  spectrum_.DeclareViewBox(c);
  screen_.DeclareView(c);
  AddStatusLine(c, spectrum_);
  screen_.DeclareModes(c);
  AddCode(c, *this);
  AddSettings(c);
  AddBanner(c, *this);

  // Colour panel and program header (colours/).
  colours::AddCodeBoxColours(c, *this);

  // Drawing modes (core/).
  screen_.DeclareFillsAndAirbrush(c);

  // UDG editor (udg/).
  udg::AddUdgEditor(c, *this);

  // Generator settings, reset and output (output/).
  output::AddSettingsAndOutput(c, *this);
  AddUndoRedo(c, *this);
  // Opening a listing (input/), beside the save button.
  c.push_back({.kind = Kind::CommandButton,
               .name = "CommandOpenListing",
               .tooltip = N_(" Abre un listado .asc para seguir dibujando "),
               .accessible_name = N_("Abrir listado"),
               .picture = "open-listing",
               .on = {.click = [this] { CommandOpenListing_Click(); }}});

  // Templates (templates/).
  templates::AddTemplateButtons(c, *this);

  // Help and links (help/).
  help::AddHelpAndLinks(c, *this);

  // The menu bar (core/menu_bar.cpp).
  AddMenuBar(c, *this);

  // The history keys stay the window's, also while typing is under way and
  // nothing is ready to undo yet; the Editar entries show them. Ctrl+O and
  // the zoom keys are their menu entries'.
  spec.shortcuts = {{"Ctrl+Z", [this] { commands_.Run("edit.undo"); }},
                    {"Ctrl+Y", [this] { commands_.Run("edit.redo"); }},
                    {"Ctrl+Shift+Z", [this] { commands_.Run("edit.redo"); }}};
  spec.resize = [this] { screen_.Form_Resize(); };
  spec.unload = [this] { Form_Unload(); };
  spec.query_unload = [this] { return Form_QueryUnload(); };
  return spec;
}

}  // namespace core
