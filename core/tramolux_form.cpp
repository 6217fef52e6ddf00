// The main window's controls as a form file declares them: kind, name,
// caption, tooltip, start state and the handler each event runs.
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "colours/palette.h"
#include "core/tramolux.h"
#include "help/help_links.h"
#include "templates/template_buttons.h"
#include "texts/catalogue.h"
#include "texts/marker.h"

namespace core {

namespace {

using ui::ControlSpec;
using ui::Kind;

// Covers the fields a plain label needs; whatever is not named keeps the default of ControlSpec.
// It has no parameter for a container or a handler, so callers that need one push the label first
// and then set it through c.back().
ControlSpec LabelSpec(std::string name, std::string caption, std::string tooltip = "") {
  return {.kind = Kind::Label,
          .name = std::move(name),
          .caption = std::move(caption),
          .tooltip = std::move(tooltip)};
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
  c.push_back(w.Colours().GenerationSwitch());
  w.Code().DeclareCodeBoxes(c);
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
  colours_.Declare(c);
  screen_.DeclareScreen(c);
  spectrum_.DeclareViewBox(c);
  screen_.DeclareView(c);
  AddStatusLine(c, spectrum_);
  screen_.DeclareModes(c);
  AddCode(c, *this);
  code_.DeclareSettings(c);
  AddBanner(c, *this);

  // Colour panel and program header (colours/).
  colours_.DeclareCodeBoxColours(c);

  // Drawing modes (core/).
  screen_.DeclareFillsAndAirbrush(c);

  // UDG editor (udg/).
  udg_.Declare(c);

  // Generator settings, reset and output (output/).
  code_.DeclareButtons(c);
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
  spec.letter_keys = screen_.ModeKeys();
  spec.resize = [this] { screen_.Form_Resize(); };
  spec.unload = [this] { Form_Unload(); };
  spec.query_unload = [this] { return files_.QueryUnload(); };
  return spec;
}

}  // namespace core
