// BOX and CIRCLE: what a press and a release paint and write.
#include "core/tramolux.h"

namespace core {

void Tramolux::BoxPress(float, float) {}
void Tramolux::BoxRelease(float, float) {}
void Tramolux::CirclePress(float, float) {}
void Tramolux::CircleRelease(float, float) {}

}  // namespace core
