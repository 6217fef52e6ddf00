// The main window's help button and web links: declaration and handlers.
#include "help/help_links.h"
#include "texts/marker.h"

#include <memory>

#include "core/settings.h"
#include "core/tramolux.h"
#include "help/form2.h"

namespace help {

namespace {

ui::ControlSpec LinkPicture(std::string name, std::string picture, std::string tooltip,
                            std::string spoken, void (core::Tramolux::*handler)(),
                            core::Tramolux& w) {
  return {.kind = ui::Kind::Picture,
          .name = std::move(name),
          .tooltip = std::move(tooltip),
          .accessible_name = std::move(spoken),
          .picture = std::move(picture),
          .on = {.click = [&w, handler] { (w.*handler)(); }}};
}

}  // namespace

void AddHelpAndLinks(std::vector<ui::ControlSpec>& c, core::Tramolux& w) {
  c.push_back({.kind = ui::Kind::CommandButton,
               .name = "Command36",
               .tooltip = N_(" Consulte aquí el completo sistema de ayuda integrada ... "),
               .accessible_name = N_("Ayuda"),
               .on = {.click = [&w] { w.Command36_Click(); }}});
  c.push_back(LinkPicture("Image4", "logo-plumio", N_(" Estás a un Clic! de la web de Plumio! "),
                          N_("Web de Plumio"), &core::Tramolux::Image4_Click, w));
  c.push_back(LinkPicture("Image2", "logo-brezomar",
                          N_(" Visita la web del proyecto Brezomar ... "),
                          N_("Web del proyecto Brezomar"), &core::Tramolux::Image2_Click, w));
  c.push_back(LinkPicture("Image8", "logo-tarvex",
                          N_("Con Tarvex podrás gestionar librerías de GDU's para tus programas de "
                             "ZX-Spectrum ... "),
                          N_("Web de Tarvex, librerías de UDG"), &core::Tramolux::Image8_Click, w));
  c.push_back(LinkPicture("Image15", "banner-brezomar", "", N_("Banner del proyecto Brezomar"),
                          &core::Tramolux::Image15_Click, w));
}

void OpenWebPage(ui::Platform& platform, const std::string& address) {
  platform.OpenWebPage(address);
}

}  // namespace help

namespace core {

void Tramolux::Command36_Click() {
  if (!form2_) form2_ = std::make_shared<help::Form2>(platform_, program_.WebPageAddress);
  form2_->ShowHelp();
}

void Tramolux::Label32_Click() {
  help::OpenWebPage(platform_, settings::kUmbrellaPageAddress);
}

void Tramolux::Image15_Click() {
  help::OpenWebPage(platform_, settings::kUmbrellaPageAddress);
}

void Tramolux::Image2_Click() {
  help::OpenWebPage(platform_, settings::kUmbrellaPageAddress);
}

void Tramolux::Image4_Click() {
  help::OpenWebPage(platform_, program_.WebPageAddress);
}

void Tramolux::Image8_Click() {
  help::OpenWebPage(platform_, settings::kUdgToolPageAddress);
}

}  // namespace core
