// The solid and the two shade fills, run row by row on the press.
#include "core/tramolux.h"

namespace core {

void Tramolux::FillPress(float, float) {}

}  // namespace core
