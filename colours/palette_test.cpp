#include "colours/palette.h"

#include <gtest/gtest.h>

namespace colours {
namespace {

TEST(Palette, SpectrumNumbersMapToPaletteEntries) {
  const int expected[8] = {0, 1, 4, 5, 2, 3, 6, 7};
  for (int n = 0; n < 8; ++n) EXPECT_EQ(SpectrumToPalette(n), expected[n]) << n;
}

TEST(Palette, BrightRule) {
  const struct {
    int palette;
    int bright;
    ui::Rgb rgb;
  } cases[] = {
      {0, 0, {0, 0, 0}},       {0, 1, {0, 0, 0}},       {1, 0, {0, 0, 128}},
      {1, 1, {0, 0, 255}},     {4, 1, {255, 0, 0}},     {2, 0, {0, 128, 0}},
      {7, 0, {192, 192, 192}}, {7, 1, {255, 255, 255}}, {6, 1, {255, 255, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScreenColour(c.palette, c.bright), c.rgb) << c.palette << "/" << c.bright;
  }
}

TEST(Palette, GreyIsOnlyTheBrightPaletteEntryEight) {
  EXPECT_EQ(DisplayPalette(8), (ui::Rgb{128, 128, 128}));
  for (int p = 0; p < 8; ++p) EXPECT_NE(ScreenColour(p, 1), DisplayPalette(8)) << p;
}

TEST(Palette, ListTextsInSpectrumOrder) {
  const auto& texts = ColourListTexts();
  EXPECT_EQ(texts[0], "Negro");
  EXPECT_EQ(texts[3], "Magenta");
  EXPECT_EQ(texts[7], "Blanco");
}

}  // namespace
}  // namespace colours
