// The state of a headless control as (property, value) pairs, for the
// scenario runner's dumps: "caption", "text", "value", colours as "r,g,b",
// and "enabled"/"visible" only when off.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ui/headless/headless_control.h"

namespace ui::headless {

using Properties = std::vector<std::pair<std::string, std::string>>;

Properties PropertiesOf(const HeadlessControl& control);

}  // namespace ui::headless
