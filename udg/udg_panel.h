// The UDG editor of the main window: the 8x8 grid of cells, the buttons
// that clear or set all of it, the block button with its base box and the
// letter list. It owns those controls and their handlers; the grid is the
// document's (model::UdgGrid), and the cells' faces show it.
#pragma once

#include <functional>
#include <vector>

#include "editor/panel_context.h"
#include "editor/presenter.h"
#include "model/drawing.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace udg {

class UdgPanel : public editor::Presenter {
 public:
  explicit UdgPanel(editor::PanelContext context);

  // The picture buttons Command41, Command42 and Command40, the check box
  // Check7, the 64 cells and the letter list List1.
  void Declare(std::vector<ui::ControlSpec>& c);
  // Finds the panel's controls once the window is built.
  void Bind(ui::Window& window);
  // The cells' faces, where the grid changed.
  void Present(const model::Drawing& now, const model::Drawing& shown) override;

  // The click of any of the 64 cells f1_128 .. f8_1, all alike: toggles that
  // cell, given by its row (1-8) and bit value (128-1).
  void UdgCell_Click(int row, int bit_value);
  void Command41_Click();  // all cells clear
  void Command42_Click();  // all cells set
  void Command40_Click();  // appends the UDG block
  void Check7_Click();     // Command40's tooltip names the base

 private:
  void PresentUdgGrid(const model::Drawing& now);
  ui::CommandButton& UdgCell(int row, int bit_value);

  editor::PanelContext context_;
  ui::Window* window_ = nullptr;
  ui::CommandButton* command40_ = nullptr;
  ui::CheckBox* check7_ = nullptr;
  ui::ListControl* list1_ = nullptr;
};

}  // namespace udg
