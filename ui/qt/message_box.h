// Message boxes with the fixed texts and titles the logic gives.
#pragma once

#include <string>

#include "ui/platform.h"

class QWidget;

namespace ui::qt {

// Shows the box over `parent` (may be nullptr) until the user answers.
// Closing it counts as Cancel where there is one, else as OK.
Answer ShowMessageBox(QWidget* parent, const std::string& text, const std::string& title,
                      Buttons buttons, Icon icon);

}  // namespace ui::qt
