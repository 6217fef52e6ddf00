// The listing's number forms, as the window's code uses them.
#pragma once

#include "model/number_format.h"

namespace core {
using model::FormatNumber;
using model::FormatPadded;
using model::TextValue;
}  // namespace core
