// The main window's controls of the generator settings, the reset and the
// output buttons, as the window declares them.
#pragma once

#include <vector>

#include "ui/form.h"

namespace core {
class Tramolux;
}  // namespace core

namespace output {

// Adds the step buttons, the clear-code and reset buttons, the font-size
// frame and the save and copy buttons, and gives the settings boxes declared
// before them their lost-focus handlers.
void AddSettingsAndOutput(std::vector<ui::ControlSpec>& c, core::Tramolux& w);

}  // namespace output
