// The main window's output buttons: the save dialog and the clipboard copy of
// the whole program, as the save writes it.
#include <memory>

#include "core/tramolux.h"
#include "output/formsave.h"

namespace core {

void Tramolux::Command27_Click() {
  OpenSaveDialog();
}

void Tramolux::OpenSaveDialog() {
  if (!formsave_) formsave_ = std::make_shared<output::Formsave>(platform_, *this);
  formsave_->Open();
}

void Tramolux::Command35_Click() {
  platform_.ClearClipboard();
  Text3.Select(0, Text3.Length());
  platform_.SetClipboardText(WholeProgramText() + "\r\n");
}

}  // namespace core
