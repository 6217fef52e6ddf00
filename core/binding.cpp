// The binding of the document to the window: undo and redo, and the
// window's part of Present, the one place that writes the widgets from the
// model.
#include <utility>

#include "colours/palette.h"
#include "core/number_format.h"
#include "core/tramolux.h"

namespace core {

// Undo takes back the last step, a stretch of typing included: the typing
// under way ends first (the keys reach here with the focus in the box), and
// so does a change in a settings box.
void Tramolux::CommandUndo_Click() {
  if (document_.Editing() || screen_.FillRunning()) return;
  code_.LeaveSettingsBox();
  document_.Undo();
}

void Tramolux::CommandRedo_Click() {
  if (document_.Editing() || screen_.FillRunning()) return;
  code_.LeaveSettingsBox();
  document_.Redo();
}

// The window's own part of every Present, after its panels': the title and
// the commands' states (the undo and redo buttons and entries, the switches
// and the view's ticks).
void Tramolux::Present(const model::Drawing& /*now*/, const model::Drawing& /*shown*/) {
  PresentTitle();
  commands_.Present();
}

}  // namespace core
