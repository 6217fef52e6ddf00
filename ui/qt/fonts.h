// Fonts the controls ask for by name.
#pragma once

#include <QFont>
#include <string>

namespace ui::qt {

// `family` at `points` (the base font's size when 0). A family that is not
// installed falls back to the system's fixed-width font when it names a
// fixed-width font ("Source Code Pro", "Courier New", ...), else to the base
// font's family.
QFont ResolveFont(const QFont& base, const std::string& family, double points);

}  // namespace ui::qt
