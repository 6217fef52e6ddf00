// The window declarations and message boxes hold the Spanish texts; the
// platforms show them in the language in use through these, once, where a
// window is built or a box is shown.
#pragma once

#include <string>

#include "ui/form.h"

namespace ui {

// The declaration with its window caption and every control's caption,
// tooltip, accessible name and list items in the language in use. A file
// list's caption is its file pattern and stays as declared; texts the
// catalogue lacks (numbers, names) stay as declared too.
WindowSpec Translated(WindowSpec spec);

// A message box's text or title in the language in use.
std::string TranslatedMessage(const std::string& text);

}  // namespace ui
