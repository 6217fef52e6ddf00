// The main window's template buttons above the screen: load a template,
// zoom it, remove it.
#pragma once

#include <vector>

#include "ui/form.h"

namespace core {
class Tramolux;
}  // namespace core

namespace templates {

void AddTemplateButtons(std::vector<ui::ControlSpec>& c, core::Tramolux& w);

}  // namespace templates
