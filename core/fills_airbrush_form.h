// The controls of the fills and the airbrush: STOP, the timer that runs a
// fill's rows, and the airbrush's aperture and density bars with their labels.
#pragma once

#include <vector>

#include "ui/form.h"

namespace core {

class Tramolux;

void AddFillAndAirbrushControls(std::vector<ui::ControlSpec>& c, Tramolux& w);

}  // namespace core
