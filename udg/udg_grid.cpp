// The UDG grid: a click toggles its cell; Command41 and Command42 clear or
// set all 64. The buttons' faces are the grid; nothing else holds a copy.
#include "core/tramolux.h"
#include "udg/udg_cells.h"

namespace core {

ui::CommandButton& Tramolux::UdgCell(int row, int bit_value) {
  return window_.Get<ui::CommandButton>(udg::CellName(row, bit_value));
}

void Tramolux::UdgCell_Click(int row, int bit_value) {
  ui::CommandButton& cell = UdgCell(row, bit_value);
  cell.SetBackColour(cell.BackColour() == udg::ClearFace() ? udg::SetFace() : udg::ClearFace());
}

void Tramolux::FillUdgGrid(ui::Rgb face) {
  for (int row = 1; row <= udg::kRows; ++row) {
    for (int bit_value : udg::kBitValues) UdgCell(row, bit_value).SetBackColour(face);
  }
}

void Tramolux::Command41_Click() {
  FillUdgGrid(udg::ClearFace());
}

void Tramolux::Command42_Click() {
  FillUdgGrid(udg::SetFace());
}

}  // namespace core
