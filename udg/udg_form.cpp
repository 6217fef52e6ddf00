// The UDG panel's controls in the main window's declaration.
#include "texts/catalogue.h"
#include "texts/fill.h"
#include "texts/marker.h"

#include <functional>
#include <string>
#include <utility>

#include "udg/udg_cells.h"
#include "udg/udg_panel.h"
#include "udg/udg_texts.h"

namespace udg {

namespace {

ui::ControlSpec PictureButton(const char* name, const char* tooltip, const char* spoken,
                              const char* icon, std::function<void()> click) {
  return {.kind = ui::Kind::CommandButton,
          .name = name,
          .tooltip = tooltip,
          .accessible_name = spoken,
          .picture = icon,
          .on = {.click = std::move(click)}};
}

void AddCells(std::vector<ui::ControlSpec>& c, UdgPanel& w) {
  for (int row = 1; row <= kRows; ++row) {
    int column = 0;
    for (int bit_value : kBitValues) {
      ++column;
      c.push_back({.kind = ui::Kind::CommandButton,
                   .name = CellName(row, bit_value),
                   // Composed here: the platform finds no such text to translate.
                   .accessible_name = texts::Fill(texts::Tr("Celda de la UDG, fila %1, columna %2"),
                                                  {std::to_string(row), std::to_string(column)}),
                   .group = kCellsGroup,
                   .column = column - 1,
                   .back_colour = ClearFace(),
                   .on = {.click = [&w, row, bit_value] { w.UdgCell_Click(row, bit_value); }}});
    }
  }
}

std::vector<std::string> Letters() {
  std::vector<std::string> letters;
  for (char letter = 'A'; letter <= 'U'; ++letter) letters.emplace_back(1, letter);
  return letters;
}

}  // namespace

void UdgPanel::Declare(std::vector<ui::ControlSpec>& c) {
  UdgPanel& w = *this;
  c.push_back(PictureButton("Command41", kClearAllTip, N_("Vaciar la UDG"), "udg-clear",
                            [&w] { w.Command41_Click(); }));
  c.push_back(PictureButton("Command42", kSetAllTip, N_("Llenar la UDG"), "udg-fill",
                            [&w] { w.Command42_Click(); }));
  c.push_back(PictureButton("Command40", kGenerateTip, N_("Generar código de la UDG"),
                            "udg-generate", [&w] { w.Command40_Click(); }));
  c.push_back({.kind = ui::Kind::CheckBox,
               .name = "Check7",
               .caption = N_("Dec"),
               .tooltip = kBaseBoxTip,
               .accessible_name = N_("Código de la UDG en decimal"),
               .on = {.click = [&w] { w.Check7_Click(); }}});
  AddCells(c, w);
  c.push_back({.kind = ui::Kind::ListBox,
               .name = "List1",
               .accessible_name = N_("Letra de la UDG"),
               .items = Letters()});
}

}  // namespace udg
