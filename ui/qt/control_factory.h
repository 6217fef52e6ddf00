// Builds the Qt control for one control declaration.
#pragma once

#include <QButtonGroup>
#include <functional>
#include <memory>

#include "ui/form.h"
#include "ui/qt/control_base.h"

namespace ui::qt {

// `group_of` gives the button group of a container: option buttons are
// exclusive with those of the same container.
std::unique_ptr<ControlCore> CreateControl(
    const ControlSpec& spec, QWidget* parent, FocusTracker& focus,
    const std::function<QButtonGroup&(const std::string&)>& group_of);

}  // namespace ui::qt
