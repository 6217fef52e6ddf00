#include "colours/palette.h"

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
  static const std::array<std::string, 8> texts{"Negro-Black",     "Blue-Azul",   "Red-Rojo",
                                                "Lila-Magenta",   "Green-Verde", "Celeste-Cyan",
                                                "Yellow-Amarillo", "White-Blanco"};
  return texts;
}

}  // namespace colours
