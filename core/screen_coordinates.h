// Screen positions, as the window's code uses them.
#pragma once

#include "model/screen_coordinates.h"

namespace core {
using model::OnScreen;
using model::PixelIndex;
using model::SpectrumY;
using model::WholePixel;
}  // namespace core
