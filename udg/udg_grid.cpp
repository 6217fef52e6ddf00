// The UDG grid: a click toggles its cell; Command41 and Command42 clear or
// set all 64. The grid is the document's (model::UdgGrid); the buttons' faces
// show it. Clicks on cells in a row are one undo step.
#include "core/tramolux.h"
#include "texts/marker.h"
#include "udg/udg_cells.h"

namespace core {

namespace {
const char* const kGrid = N_("Rejilla UDG");
}  // namespace

ui::CommandButton& Tramolux::UdgCell(int row, int bit_value) {
  return window_.Get<ui::CommandButton>(udg::CellName(row, bit_value));
}

void Tramolux::UdgCell_Click(int row, int bit_value) {
  document_.JoinRun(kGrid);
  Edit(
      kGrid, [this, row, bit_value] { doc_.udg.Toggle(row, bit_value); }, model::Merge::kRun);
}

void Tramolux::Command41_Click() {
  Edit(kGrid, [this] { doc_.udg.Fill(false); });
}

void Tramolux::Command42_Click() {
  Edit(kGrid, [this] { doc_.udg.Fill(true); });
}

void Tramolux::PresentUdgGrid() {
  for (int row = 1; row <= udg::kRows; ++row) {
    for (int bit_value : udg::kBitValues) {
      const ui::Rgb face = doc_.udg.Cell(row, bit_value) ? udg::SetFace() : udg::ClearFace();
      ui::CommandButton& cell = UdgCell(row, bit_value);
      if (cell.BackColour() != face) cell.SetBackColour(face);
    }
  }
}

}  // namespace core
