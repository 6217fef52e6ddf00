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
  c.Add("file.save", plain(N_("Guardar…"), "Ctrl+S", [this] { Command27_Click(); }));
  c.Add("file.copy", plain(N_("Copiar listados"), "", [this] { Command35_Click(); }));
  c.Add("file.try-in-emulator",
        plain(N_("Probar en un emulador"), "F5", [this] { TryInEmulator(); }));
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
  c.Add("edit.clear-code", plain(N_("Borrar código"), "", [this] { Command15_Click(); }));
  c.Add("code.generate",
        {.run = [this] { Check3_Click(); }, .checked = [this] { return doc_.code_generation; }});

  templates_.DeclareCommands();

  // The view's ticks; greyed while the Spectrum cannot run the program.
  c.Add("view.spectrum", {.caption = N_("Vista Spectrum"),
                          .run = [this] { CheckSpectrumView_Click(); },
                          .enabled = [this] { return SpectrumRuns(); },
                          .checked = [this] { return session_.SpectrumView; }});
  c.Add("view.grid", {.caption = N_("Rejilla"),
                      .run = [this] { CheckGrid_Click(); },
                      .checked = [this] { return Picture1.Grid(); }});
  // A zoom the display cannot hold is not offered (ShowZoom measures it).
  c.Add("view.zoom-in", {.caption = N_("Zoom +"),
                         .shortcut = "Ctrl+Plus",
                         .run = [this] { ZoomIn(); },
                         .enabled = [this] { return Picture1.Zoom() < largest_zoom_; }});
  c.Add("view.zoom-out", {.caption = N_("Zoom -"),
                          .shortcut = "Ctrl+Minus",
                          .run = [this] { ZoomOut(); },
                          .enabled = [this] { return Picture1.Zoom() > ui::Screen::kMinZoom; }});
  c.Add("view.template-visible", {.caption = N_("Plantilla visible"),
                                  .run = [this] { CheckTemplateVisible_Click(); },
                                  .checked = [this] { return session_.TemplateVisible; }});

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
