// The main window's menu bar: a table of command ids (core/commands.cpp),
// each entry with the caption, key and tick of its command. A button or
// check box bound to the same command shows the same state.
#include <string>
#include <vector>

#include "core/interface_language.h"
#include "core/tramolux.h"
#include "texts/catalogue.h"
#include "texts/fill.h"
#include "texts/marker.h"

namespace core {

namespace {

struct MenuLine {
  const char* entry;
  const char* command;
  bool group_start = false;  // below a line
};

struct MenuTable {
  const char* name;
  const char* caption;
  std::vector<MenuLine> lines;
};

const MenuTable kMenus[] = {
    {"MenuFile",
     N_("Archivo"),
     {{"MenuFileOpenListing", "file.open-listing"},
      {"MenuFileSave", "file.save"},
      {"MenuFileCopy", "file.copy"},
      {"MenuFileTryInEmulator", "file.try-in-emulator", true},
      {"MenuFileReset", "file.reset", true},
      {"MenuFileQuit", "file.quit", true}}},
    {"MenuEdit",
     N_("Editar"),
     {{"MenuEditUndo", "edit.undo"},
      {"MenuEditRedo", "edit.redo"},
      {"MenuEditClearCode", "edit.clear-code", true}}},
    {"MenuTemplate",
     N_("Plantilla"),
     {{"MenuTemplateOpen", "template.open"},
      {"MenuTemplateZoom", "template.zoom"},
      {"MenuTemplateRemove", "template.remove"}}},
    {"MenuView",
     N_("Ver"),
     {{"MenuViewSpectrum", "view.spectrum"},
      {"MenuViewGrid", "view.grid"},
      {"MenuViewZoomIn", "view.zoom-in", true},
      {"MenuViewZoomOut", "view.zoom-out"},
      {"MenuViewTemplateVisible", "view.template-visible", true}}},
    {"MenuHelp",
     N_("Ayuda"),
     {{"MenuHelpHelp", "help.help"},
      {"MenuHelpSpanish", "help.spanish", true},
      {"MenuHelpEnglish", "help.english"},
      {"MenuHelpAbout", "help.about", true}}},
};

constexpr const char* kAboutTitle = N_("Acerca de Plumio");

}  // namespace

void AddMenuBar(std::vector<ui::ControlSpec>& c, Tramolux& w) {
  for (const MenuTable& menu : kMenus) {
    c.push_back({.kind = ui::Kind::Menu, .name = menu.name, .caption = menu.caption});
    for (const MenuLine& line : menu.lines) {
      c.push_back(w.Commands().MenuEntry(line.entry, menu.name, line.command));
      c.back().group_start = line.group_start;
    }
  }
}

// As the close box: the unsaved-work question first.
void Tramolux::MenuFileQuit_Click() {
  if (files_.QueryUnload()) window_.Close();
}

// The choice is kept and takes effect at the next start: the windows are
// built in one language. The note is in the chosen language.
void Tramolux::ChooseLanguage(texts::Language language) {
  platform_.SetSetting(kLanguageSetting, texts::LanguageCode(language));
  language_chosen_ = language;
  const bool english = language == texts::Language::kEnglish;
  if (language == texts::LanguageInUse()) return;
  platform_.MessageBox(english ? "Plumio will be in English the next time it starts."
                               : "Plumio estará en español la próxima vez que se abra.",
                       "Plumio", ui::Buttons::Ok, ui::Icon::Information);
}

std::string Tramolux::AboutText() const {
  const std::string rom =
      spectrum_.HasSpectrum()
          ? texts::Fill(texts::Tr("ROM en uso: %1"), {spectrum_.RomName()})
          : texts::Tr("Sin ROM de Spectrum: la pantalla muestra solo el dibujo del editor.");
  return texts::Fill(texts::Tr("Plumio %1\n"
                               "Editor de dibujos para el ZX Spectrum que escribe su Sinclair "
                               "BASIC.\n\n"
                               "Software libre bajo la GNU GPL, versión 3 o posterior.\n"
                               "Usa z80ex y OpenSE BASIC (GPL-2+) y Qt (LGPL-3).\n\n"
                               "%2"),
                     {PLUMIO_VERSION, rom});
}

void Tramolux::MenuHelpAbout_Click() {
  platform_.MessageBox(AboutText(), kAboutTitle, ui::Buttons::Ok, ui::Icon::Information);
}

}  // namespace core
