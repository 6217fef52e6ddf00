// The colours the editor shows for the Spectrum's: the 16-entry display
// palette and the BRIGHT rule.
#pragma once

#include "base/rgb.h"

namespace model {

// Display-palette index of Spectrum colour n (0-7): 0, 1, 4, 5, 2, 3, 6, 7.
int SpectrumToPalette(int n);

// RGB of display-palette entry p (0-15): 0-7 normal, 8-15 bright.
ui::Rgb DisplayPalette(int p);

// Screen colour of palette index p (0-7) with or without BRIGHT: the bright
// entry p + 8, except that bright black stays black.
ui::Rgb ScreenColour(int p, int bright);

}  // namespace model
