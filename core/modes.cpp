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

std::vector<ui::Shortcut> ScreenPanel::ModeKeys() {
  std::vector<ui::Shortcut> keys;
  for (const draw::ToolEntry& entry : draw::Toolbox()) {
    const std::string key = entry.key;
    bool declared = false;
    for (const ui::Shortcut& other : keys) declared = declared || other.keys == key;
    if (!declared) keys.push_back({key, [this, key] { PressModeKey(key); }});
  }
  return keys;
}

void ScreenPanel::PressModeKey(const std::string& key) {
  const std::span<const draw::ToolEntry> modes = draw::Toolbox();
  std::vector<std::size_t> sharing;
  std::size_t next = 0;
  for (std::size_t mode = 0; mode < modes.size(); ++mode) {
    if (modes[mode].key != key) continue;
    if (mode_buttons_[mode]->Value()) next = sharing.size() + 1;
    sharing.push_back(mode);
  }
  if (sharing.empty()) return;
  const std::size_t mode = sharing[next % sharing.size()];
  ui::OptionButton& button = *mode_buttons_[mode];
  if (!button.Enabled() || !button.Visible()) return;
  button.SetValue(true);
  ChooseMode(mode);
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
