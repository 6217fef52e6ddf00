// The main window's menu bar: each entry does what its button or check box
// does. The ticks of Ver follow their check boxes both ways: a choice sets
// the box and runs its handler, and Present() sets the ticks from the boxes.
#include <string>
#include <vector>

#include "core/interface_language.h"
#include "core/tramolux.h"
#include "texts/catalogue.h"
#include "texts/fill.h"
#include "texts/marker.h"

namespace core {

namespace {

using ui::ControlSpec;
using ui::Kind;

ControlSpec Menu(const char* name, const char* caption) {
  return {.kind = Kind::Menu, .name = name, .caption = caption};
}

ControlSpec Entry(const char* name, const char* menu, const char* caption, const char* keys,
                  std::function<void()> click) {
  return {.kind = Kind::MenuItem,
          .name = name,
          .caption = caption,
          .container = menu,
          .shortcut = keys,
          .on = {.click = std::move(click)}};
}

// The first entry of a group, below a line.
ControlSpec Grouped(ControlSpec spec) {
  spec.group_start = true;
  return spec;
}

ControlSpec Tick(const char* name, const char* menu, const char* caption, int value,
                 std::function<void()> click) {
  ControlSpec spec = Entry(name, menu, caption, "", std::move(click));
  spec.checkable = true;
  spec.value = value;
  return spec;
}

constexpr const char* kAboutTitle = N_("Acerca de Plumio");

}  // namespace

void AddMenuBar(std::vector<ControlSpec>& c, Tramolux& w) {
  c.push_back(Menu("MenuFile", N_("Archivo")));
  c.push_back(Entry("MenuFileOpenListing", "MenuFile", N_("Abrir listado…"), "Ctrl+O",
                    [&w] { w.CommandOpenListing_Click(); }));
  c.push_back(
      Entry("MenuFileSave", "MenuFile", N_("Guardar…"), "Ctrl+S", [&w] { w.Command27_Click(); }));
  c.push_back(
      Entry("MenuFileCopy", "MenuFile", N_("Copiar listados"), "", [&w] { w.Command35_Click(); }));
  c.push_back(Grouped(Entry("MenuFileTryInEmulator", "MenuFile", N_("Probar en un emulador"), "F5",
                            [&w] { w.TryInEmulator(); })));
  c.push_back(Grouped(
      Entry("MenuFileReset", "MenuFile", N_("Reiniciar…"), "", [&w] { w.Command30_Click(); })));
  c.push_back(Grouped(
      Entry("MenuFileQuit", "MenuFile", N_("Salir"), "Ctrl+Q", [&w] { w.MenuFileQuit_Click(); })));

  c.push_back(Menu("MenuEdit", N_("Editar")));
  c.push_back(
      Entry("MenuEditUndo", "MenuEdit", N_("Deshacer"), "Ctrl+Z", [&w] { w.CommandUndo_Click(); }));
  c.push_back(
      Entry("MenuEditRedo", "MenuEdit", N_("Rehacer"), "Ctrl+Y", [&w] { w.CommandRedo_Click(); }));
  c.push_back(Grouped(Entry("MenuEditClearCode", "MenuEdit", N_("Borrar código"), "",
                            [&w] { w.Command15_Click(); })));

  c.push_back(Menu("MenuTemplate", N_("Plantilla")));
  c.push_back(Entry("MenuTemplateOpen", "MenuTemplate", N_("Abrir plantilla…"), "",
                    [&w] { w.Command28_Click(); }));
  c.push_back(
      Entry("MenuTemplateZoom", "MenuTemplate", N_("Ampliar"), "", [&w] { w.Command16_Click(); }));
  c.push_back(Entry("MenuTemplateRemove", "MenuTemplate", N_("Quitar plantilla"), "",
                    [&w] { w.Command29_Click(); }));

  c.push_back(Menu("MenuView", N_("Ver")));
  c.push_back(Tick("MenuViewSpectrum", "MenuView", N_("Vista Spectrum"), 1,
                   [&w] { w.MenuViewSpectrum_Click(); }));
  c.push_back(Tick("MenuViewGrid", "MenuView", N_("Rejilla"), 0, [&w] { w.MenuViewGrid_Click(); }));
  c.push_back(Grouped(
      Entry("MenuViewZoomIn", "MenuView", N_("Zoom +"), "Ctrl+Plus", [&w] { w.ZoomIn(); })));
  c.push_back(
      Entry("MenuViewZoomOut", "MenuView", N_("Zoom -"), "Ctrl+Minus", [&w] { w.ZoomOut(); }));
  c.push_back(Grouped(Tick("MenuViewTemplateVisible", "MenuView", N_("Plantilla visible"), 1,
                           [&w] { w.MenuViewTemplateVisible_Click(); })));

  c.push_back(Menu("MenuHelp", N_("Ayuda")));
  c.push_back(Entry("MenuHelpHelp", "MenuHelp", N_("Ayuda"), "F1", [&w] { w.Command36_Click(); }));
  // Each language by its own name, whatever the language in use.
  const bool english = texts::LanguageInUse() == texts::Language::kEnglish;
  c.push_back(Grouped(Tick("MenuHelpSpanish", "MenuHelp", "Español", english ? 0 : 1,
                           [&w] { w.ChooseLanguage(texts::Language::kSpanish); })));
  c.push_back(Tick("MenuHelpEnglish", "MenuHelp", "English", english ? 1 : 0,
                   [&w] { w.ChooseLanguage(texts::Language::kEnglish); }));
  c.push_back(Grouped(
      Entry("MenuHelpAbout", "MenuHelp", N_("Acerca de"), "", [&w] { w.MenuHelpAbout_Click(); })));
}

// As the close box: the unsaved-work question first.
void Tramolux::MenuFileQuit_Click() {
  if (Form_QueryUnload()) window_.Close();
}

void Tramolux::MenuViewSpectrum_Click() {
  TakeMenuTick(CheckSpectrumView, "MenuViewSpectrum");
  CheckSpectrumView_Click();
  PresentMenus();
}

void Tramolux::MenuViewGrid_Click() {
  TakeMenuTick(CheckGrid, "MenuViewGrid");
  CheckGrid_Click();
  PresentMenus();
}

void Tramolux::MenuViewTemplateVisible_Click() {
  TakeMenuTick(CheckTemplateVisible, "MenuViewTemplateVisible");
  CheckTemplateVisible_Click();
  PresentMenus();
}

// The choice is kept and takes effect at the next start: the windows are
// built in one language. The note is in the chosen language.
void Tramolux::ChooseLanguage(texts::Language language) {
  platform_.SetSetting(kLanguageSetting, texts::LanguageCode(language));
  const bool english = language == texts::Language::kEnglish;
  window_.Get<ui::MenuItem>("MenuHelpSpanish").SetValue(english ? 0 : 1);
  window_.Get<ui::MenuItem>("MenuHelpEnglish").SetValue(english ? 1 : 0);
  if (language == texts::LanguageInUse()) return;
  platform_.MessageBox(english ? "Plumio will be in English the next time it starts."
                               : "Plumio estará en español la próxima vez que se abra.",
                       "Plumio", ui::Buttons::Ok, ui::Icon::Information);
}

std::string Tramolux::AboutText() const {
  const std::string rom =
      spectrum_ ? texts::Fill(texts::Tr("ROM en uso: %1"), {spectrum_->RomName()})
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
