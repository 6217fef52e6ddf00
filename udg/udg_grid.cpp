// The UDG grid: a click toggles its cell; Command41 and Command42 clear or
// set all 64. The grid is the document's (model::UdgGrid); the buttons' faces
// show it. Clicks on cells in a row are one undo step.
#include <utility>

#include "texts/marker.h"
#include "udg/udg_cells.h"
#include "udg/udg_panel.h"

namespace udg {

namespace {
const char* const kGrid = N_("Rejilla UDG");
}  // namespace

UdgPanel::UdgPanel(editor::PanelContext context) : context_(context) {}

void UdgPanel::Bind(ui::Window& window) {
  window_ = &window;
  command40_ = &window.Get<ui::CommandButton>("Command40");
  check7_ = &window.Get<ui::CheckBox>("Check7");
  list1_ = &window.Get<ui::ListControl>("List1");
}

ui::CommandButton& UdgPanel::UdgCell(int row, int bit_value) {
  return window_->Get<ui::CommandButton>(CellName(row, bit_value));
}

void UdgPanel::UdgCell_Click(int row, int bit_value) {
  context_.document.JoinRun(kGrid);
  context_.document.Edit(
      kGrid, [this, row, bit_value] { context_.document.Document().udg.Toggle(row, bit_value); },
      model::Merge::kRun);
}

void UdgPanel::Command41_Click() {
  context_.document.Edit(kGrid, [this] { context_.document.Document().udg.Fill(false); });
}

void UdgPanel::Command42_Click() {
  context_.document.Edit(kGrid, [this] { context_.document.Document().udg.Fill(true); });
}

void UdgPanel::Present(const model::Drawing& now, const model::Drawing& shown) {
  if (!(shown.udg == now.udg)) PresentUdgGrid(now);
}

void UdgPanel::PresentUdgGrid(const model::Drawing& now) {
  for (int row = 1; row <= kRows; ++row) {
    for (int bit_value : kBitValues) {
      const ui::Rgb face = now.udg.Cell(row, bit_value) ? SetFace() : ClearFace();
      ui::CommandButton& cell = UdgCell(row, bit_value);
      if (cell.BackColour() != face) cell.SetBackColour(face);
    }
  }
}

}  // namespace udg
