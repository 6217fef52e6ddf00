// The UDG editor's controls in the main window's declaration.
#pragma once

#include <vector>

#include "ui/form.h"

namespace core {
class Tramolux;
}

namespace udg {

// The picture buttons Command41, Command42 and Command40, the check box
// Check7, the 64 cells and the letter list List1.
void AddUdgEditor(std::vector<ui::ControlSpec>& c, core::Tramolux& w);

}  // namespace udg
