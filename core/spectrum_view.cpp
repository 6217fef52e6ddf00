#include "core/spectrum_view.h"

#include "base/image.h"
#include "model/palette.h"

namespace core {

namespace {

std::size_t BitmapByte(int x, int y) {
  return static_cast<std::size_t>(((y & 0xC0) << 5) | ((y & 0x07) << 8) | ((y & 0x38) << 2) |
                                  (x >> 3));
}

ui::Rgb Colour(int spectrum_colour, int bright) {
  return model::ScreenColour(model::SpectrumToPalette(spectrum_colour), bright);
}

}  // namespace

void TakeColoursLeft(const SpectrumShown& shown, model::Attributes& a) {
  const auto set = [](std::int16_t& palette, std::int16_t& colour, int spectrum_colour) {
    colour = static_cast<std::int16_t>(spectrum_colour);
    palette = static_cast<std::int16_t>(model::SpectrumToPalette(spectrum_colour));
  };
  set(a.InkPalette, a.InkColour, shown.attr_p & 7);
  set(a.PaperPalette, a.PaperColour, (shown.attr_p >> 3) & 7);
  set(a.BorderPalette, a.BorderColour, (shown.bordcr >> 3) & 7);
  a.Bright = static_cast<std::int16_t>((shown.attr_p >> 6) & 1);
  a.Flash = static_cast<std::int16_t>((shown.attr_p >> 7) & 1);
}

bool DisplayInk(const std::array<std::uint8_t, 6912>& display, int x, int y) {
  return (display[BitmapByte(x, y)] & (0x80 >> (x & 7))) != 0;
}

std::array<std::uint8_t, 6912> DrawingDisplayFile(const std::array<std::uint8_t, 6912>& display) {
  std::array<std::uint8_t, 6912> file = display;
  for (int y = model::Canvas::kHeight; y < 192; ++y) {
    for (int x = 0; x < model::Canvas::kWidth; x += 8) file[BitmapByte(x, y)] = 0;
  }
  return file;
}

bool DisplayFlashes(const std::array<std::uint8_t, 6912>& display) {
  for (int cell = 0; cell < model::Canvas::kTilesAcross * model::Canvas::kTilesDown; ++cell) {
    if ((display[static_cast<std::size_t>(6144 + cell)] & 0x80) != 0) return true;
  }
  return false;
}

std::vector<ui::Rgb> SpectrumFrame(const std::array<std::uint8_t, 6912>& display,
                                   const model::Canvas& canvas, TemplateView view,
                                   bool flash_second_phase) {
  std::vector<ui::Rgb> frame(model::Canvas::kPixels);
  const std::shared_ptr<const ui::Image>& picture = canvas.Template();
  for (int y = 0; y < model::Canvas::kHeight; ++y) {
    for (int x = 0; x < model::Canvas::kWidth; ++x) {
      const std::uint8_t attribute = display[6144 + (y / 8) * 32 + x / 8];
      const int bright = (attribute >> 6) & 1;
      const bool swapped = flash_second_phase && (attribute & 0x80) != 0;
      const int ink = swapped ? (attribute >> 3) & 7 : attribute & 7;
      const int paper = swapped ? attribute & 7 : (attribute >> 3) & 7;
      ui::Rgb& pixel = frame[static_cast<std::size_t>(y) * model::Canvas::kWidth + x];
      if (DisplayInk(display, x, y)) {
        pixel = Colour(ink, bright);
        continue;
      }
      pixel = TemplateOverPaper(picture.get(), x, y, Colour(paper, bright), view);
    }
  }
  return frame;
}

}  // namespace core
