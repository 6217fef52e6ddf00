// The airbrush: a cloud of ink dots on the press, and its subroutine call.
#include "core/tramolux.h"

namespace core {

void Tramolux::SprayPress(float, float) {}

}  // namespace core
