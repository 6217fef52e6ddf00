// What the window keeps that undo does not touch: the pointer's readout,
// the airbrush's size, the banner's blink and the last message box's answer,
// under the names the window's state lines print. (The UDG letter, the font
// size, the code boxes' colours and the template's view live in their
// controls.)
#pragma once

#include <cstdint>
#include <string>

namespace core {

struct Session {
  float PointerSpectrumY = 0;
  double SprayAperture = 0;
  std::int16_t SprayDensity = 0;
  std::int16_t BannerBlink = 0;
  std::int32_t DialogResult = 0;
  // How the template shows behind the drawing ("Plantilla"), as the window
  // shows it; no undo step, not in the document.
  int TemplateStrength = 100;
  bool TemplateVisible = true;
};

// Program-wide values that start-up sets and other windows read.
struct ProgramValues {
  std::string WebPageAddress;
  float ScreenWidth = 0;
  std::int16_t ScreenHeight = 0;
};

}  // namespace core
