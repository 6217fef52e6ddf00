// The main window's help button and web links: the banner, the link
// pictures under the screen.
#pragma once

#include <string>
#include <vector>

#include "texts/marker.h"
#include "ui/form.h"
#include "ui/platform.h"

namespace core {
class Tramolux;
}  // namespace core

namespace help {

// The banner of the main window and of the help window.
inline constexpr const char* kBannerCaption =
    N_("¡¡ Descubre el renacimiento del ordenador milagroso desde el proyecto Brezomar y adéntrate "
       "en el apasionante universo del desarrollo homebrew para la computadora del futuro "
       "ZX-SPECTRUM !! ...");

// Declares Command36 and the link pictures; the banner Label32 is declared
// with the window's start-up controls.
void AddHelpAndLinks(std::vector<ui::ControlSpec>& c, core::Tramolux& w);

// Opens `address` in the default browser. Nothing is shown when the page
// cannot be opened (no browser, or not an http or https address).
void OpenWebPage(ui::Platform& platform, const std::string& address);

}  // namespace help
