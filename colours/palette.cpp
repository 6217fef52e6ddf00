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
  static const std::array<std::string, 8> texts{N_("Negro"),    N_("Azul"),  N_("Rojo"),
                                                N_("Magenta"),  N_("Verde"), N_("Cian"),
                                                N_("Amarillo"), N_("Blanco")};
  return texts;
}

}  // namespace colours
