// The main window's help button and web links: declaration and handlers.
#include "help/help_links.h"

#include <memory>
#include <utility>

#include "help/form2.h"
#include "help/web_addresses.h"
#include "texts/marker.h"

namespace help {

namespace {

ui::ControlSpec LinkPicture(std::string name, std::string picture, std::string tooltip,
                            std::string spoken, std::function<void()> click) {
  return {.kind = ui::Kind::Picture,
          .name = std::move(name),
          .tooltip = std::move(tooltip),
          .accessible_name = std::move(spoken),
          .picture = std::move(picture),
          .on = {.click = std::move(click)}};
}

}  // namespace

HelpPanel::HelpPanel(editor::PanelContext context, Target target)
    : context_(context), target_(std::move(target)) {}

HelpPanel::~HelpPanel() = default;

void HelpPanel::DeclareCommands() {
  context_.commands.Add("help.help", {.caption = N_("Ayuda"), .shortcut = "F1", .run = [this] {
                                        Command36_Click();
                                      }});
}

void HelpPanel::Declare(std::vector<ui::ControlSpec>& c) {
  c.push_back(context_.commands.Bound(
      {.kind = ui::Kind::CommandButton,
       .name = "Command36",
       .tooltip = N_(" Consulte aquí el completo sistema de ayuda integrada ... "),
       .accessible_name = N_("Ayuda")},
      "help.help"));
  c.push_back(LinkPicture("Image4", "logo-plumio", N_(" Estás a un Clic! de la web de Plumio! "),
                          N_("Web de Plumio"), [this] { Image4_Click(); }));
  c.push_back(LinkPicture("Image2", "logo-brezomar",
                          N_(" Visita la web del proyecto Brezomar ... "),
                          N_("Web del proyecto Brezomar"), [this] { Image2_Click(); }));
  c.push_back(LinkPicture("Image8", "logo-tarvex",
                          N_("Con Tarvex podrás gestionar librerías de GDU's para tus programas de "
                             "ZX-Spectrum ... "),
                          N_("Web de Tarvex, librerías de UDG"), [this] { Image8_Click(); }));
  c.push_back(LinkPicture("Image15", "banner-brezomar", "", N_("Banner del proyecto Brezomar"),
                          [this] { Image15_Click(); }));
}

void HelpPanel::Command36_Click() {
  if (!form2_) form2_ = std::make_shared<Form2>(context_.platform, target_.web_page());
  form2_->ShowHelp();
}

void HelpPanel::Label32_Click() {
  OpenWebPage(context_.platform, kUmbrellaPageAddress);
}

void HelpPanel::Image15_Click() {
  OpenWebPage(context_.platform, kUmbrellaPageAddress);
}

void HelpPanel::Image2_Click() {
  OpenWebPage(context_.platform, kUmbrellaPageAddress);
}

void HelpPanel::Image4_Click() {
  OpenWebPage(context_.platform, target_.web_page());
}

void HelpPanel::Image8_Click() {
  OpenWebPage(context_.platform, kUdgToolPageAddress);
}

void OpenWebPage(ui::Platform& platform, const std::string& address) {
  platform.OpenWebPage(address);
}

}  // namespace help
