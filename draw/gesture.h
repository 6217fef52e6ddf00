// The state of the gesture under way, shared by the drawing tools and shown
// by the window's state lines under these names: where the button last went
// down, whether PLOT's button is held, which way a circle was dragged, and
// the counts of the fill that runs. None of it belongs to the document: an
// undo leaves it as it is.
#pragma once

#include <cstdint>

#include "base/rgb.h"

namespace draw {

class Tool;

struct Gesture {
  float StartX = 0;  // where the button last went down, screen units
  float StartY = 0;
  bool PlotButtonDown = false;  // held in PLOT mode: the pointer draws freehand
  Tool* pen = nullptr;          // the freehand tool whose pen is down, while it is
  bool erasing = false;         // the last press was the right button's: its stroke erases
  bool CircleDragRight = false;
  bool CircleDragLeft = false;
  bool FillStopRequested = false;
  std::int16_t FillLeftCount = 0;
  std::int16_t FillRightCount = 0;
  std::int16_t FillInkPalette = 0;
  ui::Rgb seed_colour{};  // the drawing's colour under the pointer at the last press
};

}  // namespace draw
