// What the menu entries, the buttons bound to them and the window's keys do,
// by command id: texts, key, whether each can run and whether it is ticked.
#include <functional>
#include <tuple>
#include <utility>

#include "core/tramolux.h"
#include "texts/catalogue.h"
#include "texts/marker.h"

namespace core {

void Tramolux::DeclareCommands() {
  editor::CommandRegistry& c = commands_;
  language_chosen_ = texts::LanguageInUse();
  const auto plain = [](const char* caption, const char* keys, std::function<void()> run) {
    return editor::Command{.caption = caption, .shortcut = keys, .run = std::move(run)};
  };
  listing_opener_.DeclareCommands();
  files_.DeclareCommands();  // file.save
  code_.DeclareCommands();   // file.copy, edit.clear-code
  c.Add("file.reset", plain(N_("Reiniciar…"), "", [this] { Command30_Click(); }));
  c.Add("file.quit", plain(N_("Salir"), "Ctrl+Q", [this] { MenuFileQuit_Click(); }));

  c.Add("edit.undo", {.caption = N_("Deshacer"),
                      .tooltip = N_(" Deshacer (Ctrl+Z) "),
                      .icon = "undo",
                      .shortcut = "Ctrl+Z",
                      .run = [this] { CommandUndo_Click(); },
                      .enabled = [this] { return CanUndo(); }});
  c.Add("edit.redo", {.caption = N_("Rehacer"),
                      .tooltip = N_(" Rehacer (Ctrl+Y) "),
                      .icon = "redo",
                      .shortcut = "Ctrl+Y",
                      .run = [this] { CommandRedo_Click(); },
                      .enabled = [this] { return CanRedo(); }});
  colours_.DeclareCommands();

  templates_.DeclareCommands();

  // The view's ticks and F5 (the Spectrum view's), the zoom keys.
  spectrum_.DeclareCommands();
  screen_.DeclareCommands();

  help_.DeclareCommands();
  // Each language by its own name, whatever the language in use; the tick
  // is the choice kept for the next start.
  for (const auto& [id, caption, language] :
       {std::tuple{"help.spanish", "Español", texts::Language::kSpanish},
        std::tuple{"help.english", "English", texts::Language::kEnglish}}) {
    c.Add(id, {.caption = caption,
               .run = [this, language] { ChooseLanguage(language); },
               .checked = [this, language] { return language_chosen_ == language; }});
  }
  c.Add("help.about", plain(N_("Acerca de"), "", [this] { MenuHelpAbout_Click(); }));
}

void Tramolux::PresetCodeGeneration(bool on) {
  doc_.code_generation = on;
  commands_.Present();
}

}  // namespace core
