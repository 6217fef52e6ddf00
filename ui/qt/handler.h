// The one place where the Qt side runs the logic's handlers. A handler that
// lets an exception out does not end the editor: the user sees a message
// box naming the error, and the event loop goes on.
#pragma once

#include <functional>

#include "ui/form.h"

namespace ui::qt {

void RunHandler(const std::function<void()>& handler);
void RunHandler(const std::function<void(const MouseEvent&)>& handler, const MouseEvent& event);
// A question to the logic: its answer, or `failed` when it let an exception out.
bool RunQuery(const std::function<bool()>& query, bool failed);

}  // namespace ui::qt
