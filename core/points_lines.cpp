// PLOT, LINE and the DRAW chain: what a press and a release paint and write.
#include "core/screen_coordinates.h"
#include "core/tramolux.h"

namespace core {

void Tramolux::PlotPress(float x, float y) {
  PlotButtonDown = true;
  screen_.SetPixel(PixelIndex(x), PixelIndex(y), InkScreenColour());
  StartX = x;
  StartY = y;
  ShowPointerPosition(x, y);
}

void Tramolux::PlotRelease(float, float) {
  PlotButtonDown = false;
}

void Tramolux::LinePress(float, float) {}
void Tramolux::LineRelease(float, float) {}
void Tramolux::ChainPress(float, float) {}
void Tramolux::ChainRelease(float, float) {}

}  // namespace core
