// What every panel of the main window reaches besides its own controls: the
// platform (message boxes, files, settings), the document session (edits,
// undo, the presenters) and the commands by id. A panel reaches the rest of
// the window only through a narrow Target of its own.
#pragma once

#include "editor/command_registry.h"
#include "editor/document_session.h"
#include "ui/platform.h"

namespace editor {

struct PanelContext {
  ui::Platform& platform;
  DocumentSession& document;
  CommandRegistry& commands;
};

}  // namespace editor
