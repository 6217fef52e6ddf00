// The drawing-mode buttons, one an entry of the toolbox: each shows its
// help text, and some close or reset the open line of another mode. What a
// mode click changes in the document joins the step of the stroke after it.
#include "core/screen_panel.h"
#include "draw/chain_tool.h"
#include "texts/catalogue.h"
#include "texts/marker.h"

namespace core {

namespace {
const char* const kMode = N_("Modo");
const char* const kEndOfDraw = N_("Fin de DRAW");
}  // namespace

// Only a mode click that changes the document is an edit: during a fill,
// an edit ends the fill first.
void ScreenPanel::ChooseMode(std::size_t mode) {
  Label28->SetCaption(texts::Tr(draw::Toolbox()[mode].texts.help));
  if (tools_[mode].ChoosingEdits(Doc())) {
    Edit(
        kMode, [this, mode] { tools_[mode].Choose(Doc()); }, model::Merge::kWithNext);
  }
}

draw::Tool* ScreenPanel::SelectedTool() {
  for (std::size_t mode = 0; mode < mode_buttons_.size(); ++mode) {
    if (mode_buttons_[mode]->Value()) return &tools_[mode];
  }
  return nullptr;
}

// The red "x": the chain ends, and the next line takes the next number.
void ScreenPanel::Command43_Click() {
  Edit(kEndOfDraw, [this] { FinishChain(); });
}

void ScreenPanel::FinishChain() {
  draw::ChainTool::Finish(Doc());
}

}  // namespace core
