#include "spectrum/display.h"

#include "model/palette.h"

namespace spectrum {

namespace {

constexpr int kAttributes = 6144;

}  // namespace

ui::Image DisplayImage(std::span<const std::uint8_t, kDisplayBytes> display,
                       bool flash_second_phase) {
  ui::Image image = ui::SolidImage(kDisplayWidth, kDisplayHeight, {});
  for (int y = 0; y < kDisplayHeight; ++y) {
    for (int column = 0; column < kDisplayWidth / 8; ++column) {
      const std::uint8_t attribute = display[kAttributes + (y / 8) * 32 + column];
      const int bright = (attribute >> 6) & 1;
      const bool swapped = flash_second_phase && (attribute & 0x80) != 0;
      const int ink_colour = swapped ? (attribute >> 3) & 7 : attribute & 7;
      const int paper_colour = swapped ? attribute & 7 : (attribute >> 3) & 7;
      const ui::Rgb ink = model::ScreenColour(model::SpectrumToPalette(ink_colour), bright);
      const ui::Rgb paper = model::ScreenColour(model::SpectrumToPalette(paper_colour), bright);
      const std::uint8_t bits = display[BitmapOffset(column * 8, y)];
      for (int bit = 0; bit < 8; ++bit) {
        image.pixels[image.Index(column * 8 + bit, y)] = (bits & (0x80 >> bit)) != 0 ? ink : paper;
      }
    }
  }
  return image;
}

}  // namespace spectrum
