// The main window's help button and web links: the banner, the link
// pictures under the screen, and the help window they open.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/panel_context.h"
#include "texts/marker.h"
#include "ui/form.h"
#include "ui/platform.h"

namespace help {

class Form2;

// The banner of the main window and of the help window.
inline constexpr const char* kBannerCaption =
    N_("¡¡ Descubre el renacimiento del ordenador milagroso desde el proyecto Brezomar y adéntrate "
       "en el apasionante universo del desarrollo homebrew para la computadora del futuro "
       "ZX-SPECTRUM !! ...");

// The help button (and F1), the link pictures and the banner's link; the
// help window is made at its first showing.
class HelpPanel {
 public:
  struct Target {
    // The editor's own page, as the window keeps it.
    std::function<std::string()> web_page;
  };
  HelpPanel(editor::PanelContext context, Target target);
  ~HelpPanel();
  HelpPanel(const HelpPanel&) = delete;
  HelpPanel& operator=(const HelpPanel&) = delete;

  // "help.help": the help window.
  void DeclareCommands();
  // Command36, bound to "help.help", and the link pictures; the banner
  // Label32 is declared with the window's start-up controls and clicks
  // Label32_Click.
  void Declare(std::vector<ui::ControlSpec>& c);

  void Command36_Click();
  void Label32_Click();
  void Image15_Click();
  void Image2_Click();
  void Image4_Click();
  void Image8_Click();

 private:
  editor::PanelContext context_;
  Target target_;
  std::shared_ptr<Form2> form2_;
};

// Opens `address` in the default browser. Nothing is shown when the page
// cannot be opened (no browser, or not an http or https address).
void OpenWebPage(ui::Platform& platform, const std::string& address);

}  // namespace help
