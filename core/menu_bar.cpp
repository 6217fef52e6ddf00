// The main window's menu bar: each entry does what its button or check box
// does. The ticks of Ver follow their check boxes both ways: a choice sets
// the box and runs its handler, and Present() sets the ticks from the boxes.
#include <string>
#include <vector>

#include "core/tramolux.h"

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

ControlSpec Tick(const char* name, const char* menu, const char* caption, int value,
                 std::function<void()> click) {
  ControlSpec spec = Entry(name, menu, caption, "", std::move(click));
  spec.checkable = true;
  spec.value = value;
  return spec;
}

constexpr const char* kAboutTitle = "Acerca de Plumio";

}  // namespace

void AddMenuBar(std::vector<ControlSpec>& c, Tramolux& w) {
  c.push_back(Menu("MenuFile", "Archivo"));
  c.push_back(Entry("MenuFileOpenListing", "MenuFile", "Abrir listado…", "Ctrl+O",
                    [&w] { w.CommandOpenListing_Click(); }));
  c.push_back(
      Entry("MenuFileSave", "MenuFile", "Guardar…", "Ctrl+S", [&w] { w.Command27_Click(); }));
  c.push_back(
      Entry("MenuFileCopy", "MenuFile", "Copiar listados", "", [&w] { w.Command35_Click(); }));
  c.push_back(Entry("MenuFileTryInEmulator", "MenuFile", "Probar en un emulador", "F5",
                    [&w] { w.TryInEmulator(); }));
  c.push_back(Entry("MenuFileReset", "MenuFile", "Reiniciar…", "", [&w] { w.Command30_Click(); }));
  c.push_back(
      Entry("MenuFileQuit", "MenuFile", "Salir", "Ctrl+Q", [&w] { w.MenuFileQuit_Click(); }));

  c.push_back(Menu("MenuEdit", "Editar"));
  c.push_back(
      Entry("MenuEditUndo", "MenuEdit", "Deshacer", "Ctrl+Z", [&w] { w.CommandUndo_Click(); }));
  c.push_back(
      Entry("MenuEditRedo", "MenuEdit", "Rehacer", "Ctrl+Y", [&w] { w.CommandRedo_Click(); }));
  c.push_back(
      Entry("MenuEditClearCode", "MenuEdit", "Borrar código", "", [&w] { w.Command15_Click(); }));

  c.push_back(Menu("MenuTemplate", "Plantilla"));
  c.push_back(Entry("MenuTemplateOpen", "MenuTemplate", "Abrir plantilla…", "",
                    [&w] { w.Command28_Click(); }));
  c.push_back(
      Entry("MenuTemplateZoom", "MenuTemplate", "Ampliar", "", [&w] { w.Command16_Click(); }));
  c.push_back(Entry("MenuTemplateRemove", "MenuTemplate", "Quitar plantilla", "",
                    [&w] { w.Command29_Click(); }));

  c.push_back(Menu("MenuView", "Ver"));
  c.push_back(Tick("MenuViewSpectrum", "MenuView", "Vista Spectrum", 1,
                   [&w] { w.MenuViewSpectrum_Click(); }));
  c.push_back(Tick("MenuViewGrid", "MenuView", "Rejilla", 0, [&w] { w.MenuViewGrid_Click(); }));
  c.push_back(Entry("MenuViewZoomIn", "MenuView", "Zoom +", "Ctrl+Plus", [&w] { w.ZoomIn(); }));
  c.push_back(Entry("MenuViewZoomOut", "MenuView", "Zoom -", "Ctrl+Minus", [&w] { w.ZoomOut(); }));
  c.push_back(Tick("MenuViewTemplateVisible", "MenuView", "Plantilla visible", 1,
                   [&w] { w.MenuViewTemplateVisible_Click(); }));

  c.push_back(Menu("MenuHelp", "Ayuda"));
  c.push_back(Entry("MenuHelpHelp", "MenuHelp", "Ayuda", "F1", [&w] { w.Command36_Click(); }));
  c.push_back(
      Entry("MenuHelpAbout", "MenuHelp", "Acerca de", "", [&w] { w.MenuHelpAbout_Click(); }));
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

std::string Tramolux::AboutText() const {
  const std::string rom = spectrum_ ? "ROM en uso: " + spectrum_->RomName()
                                    : "Sin ROM de Spectrum: la pantalla muestra solo el dibujo "
                                      "del editor.";
  return "Plumio " PLUMIO_VERSION
         "\nEditor de dibujos para el ZX Spectrum que escribe su Sinclair BASIC."
         "\n\nSoftware libre bajo la GNU GPL, versión 3 o posterior."
         "\nUsa z80ex y OpenSE BASIC (GPL-2+) y Qt (LGPL-3)."
         "\n\n" +
         rom;
}

void Tramolux::MenuHelpAbout_Click() {
  platform_.MessageBox(AboutText(), kAboutTitle, ui::Buttons::Ok, ui::Icon::Information);
}

}  // namespace core
