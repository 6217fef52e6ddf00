#include "colours/palette.h"

#include "texts/marker.h"

namespace colours {

namespace {

constexpr std::array<ui::Rgb, 8> kButtonFaces{{
    {0, 0, 0},
    {0, 0, 255},
    {255, 0, 0},
    {255, 0, 255},
    {0, 255, 0},
    {0, 255, 255},
    {255, 255, 0},
    {255, 255, 255},
}};

int Wrap(int value, int size) {
  return ((value % size) + size) % size;
}

}  // namespace

ui::Rgb ButtonFace(int n) {
  return kButtonFaces[Wrap(n, 8)];
}

const std::array<std::string, 8>& ColourListTexts() {
  static const std::array<std::string, 8> texts{
      N_("Negro-Black"), N_("Blue-Azul"),    N_("Red-Rojo"),        N_("Lila-Magenta"),
      N_("Green-Verde"), N_("Celeste-Cyan"), N_("Yellow-Amarillo"), N_("White-Blanco")};
  return texts;
}

}  // namespace colours
