#include "spectrum/display.h"

#include "model/palette.h"

namespace spectrum {

namespace {

constexpr int kAttributes = 6144;

}  // namespace

ui::Image DisplayImage(std::span<const std::uint8_t, kDisplayBytes> display) {
  ui::Image image = ui::SolidImage(kDisplayWidth, kDisplayHeight, {});
  for (int y = 0; y < kDisplayHeight; ++y) {
    for (int column = 0; column < kDisplayWidth / 8; ++column) {
      const std::uint8_t attribute = display[kAttributes + (y / 8) * 32 + column];
      const int bright = (attribute >> 6) & 1;
      const ui::Rgb ink = model::ScreenColour(model::SpectrumToPalette(attribute & 7), bright);
      const ui::Rgb paper =
          model::ScreenColour(model::SpectrumToPalette((attribute >> 3) & 7), bright);
      const std::uint8_t bits = display[BitmapOffset(column * 8, y)];
      for (int bit = 0; bit < 8; ++bit) {
        image.pixels[image.Index(column * 8 + bit, y)] = (bits & (0x80 >> bit)) != 0 ? ink : paper;
      }
    }
  }
  return image;
}

}  // namespace spectrum
