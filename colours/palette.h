// The Spectrum's colour vocabulary: colour numbers 0-7 with their list texts,
// the 16-entry display palette and the BRIGHT rule.
#pragma once

#include <array>
#include <string>

#include "base/rgb.h"
#include "model/palette.h"

namespace colours {

// The display palette and the BRIGHT rule (model/palette.h).
using model::DisplayPalette;
using model::ScreenColour;
using model::SpectrumToPalette;

// The face colour of the colour button for Spectrum colour n.
ui::Rgb ButtonFace(int n);

// The texts of the eight colours in Spectrum order, for the colour lists
// (marked for the catalogue, translated where the lists are declared).
const std::array<std::string, 8>& ColourListTexts();

}  // namespace colours
