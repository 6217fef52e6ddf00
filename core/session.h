// What the window keeps that undo does not touch: the pointer's readout,
// the airbrush's size, the banner's blink and the last message box's answer,
// under the names the window's state lines print; how the template and the
// Spectrum's picture show. (The UDG letter, the font size and the code
// boxes' colours live in their controls.)
#pragma once

#include <cstdint>
#include <string>

namespace core {

struct Session {
  float PointerSpectrumY = 0;
  // The airbrush's size as its bars set it (they start at 10), and as the
  // last spray took it.
  int SprayApertureChosen = 10;
  int SprayDensityChosen = 10;
  double SprayAperture = 0;
  std::int16_t SprayDensity = 0;
  std::int16_t BannerBlink = 0;
  std::int32_t DialogResult = 0;
  // How the template shows behind the drawing ("Plantilla"), as the window
  // shows it; no undo step, not in the document.
  int TemplateStrength = 100;
  bool TemplateVisible = true;
  // Whether the screen shows the Spectrum's picture when it can ("Vista
  // Spectrum"); kept as a setting.
  bool SpectrumView = true;
};

// Program-wide values that start-up sets and other windows read.
struct ProgramValues {
  std::string WebPageAddress;
  float ScreenWidth = 0;
  std::int16_t ScreenHeight = 0;
};

}  // namespace core
