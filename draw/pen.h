// How a stroke treats the pixels it goes over, and how the BASIC says so:
// the INK sets them, INVERSE 1 resets them (the eraser, and any figure
// drawn with the right button), OVER 1 flips them.
#pragma once

#include <string>

#include "base/rgb.h"
#include "draw/gesture.h"
#include "model/canvas.h"
#include "model/drawing.h"

namespace draw {

enum class Pen { kInk, kInverse, kOver };

// The pen of a stroke pressed now: the right button erases, whatever OVER
// says (INVERSE 1 with OVER 1 would leave every pixel as it is); else the
// OVER tick flips.
inline Pen StrokePen(const model::Drawing& drawing, const Gesture& gesture) {
  if (gesture.erasing) return Pen::kInverse;
  return drawing.attributes.Over == 1 ? Pen::kOver : Pen::kInk;
}

// The colour item that goes after PLOT, DRAW or CIRCLE for the pen, with
// its separator ("INVERSE 1;"); empty for the INK.
inline std::string Items(Pen pen) {
  switch (pen) {
    case Pen::kInverse:
      return "INVERSE 1;";
    case Pen::kOver:
      return "OVER 1;";
    case Pen::kInk:
      break;
  }
  return "";
}

inline model::Canvas::Brush BrushOf(Pen pen, ui::Rgb ink) {
  using Kind = model::Canvas::Brush::Kind;
  switch (pen) {
    case Pen::kInverse:
      return {Kind::kReset, ink};
    case Pen::kOver:
      return {Kind::kFlip, ink};
    case Pen::kInk:
      break;
  }
  return {Kind::kSet, ink};
}

// A preview shows the pixels the stroke's figure reaches: an erasing one
// draws them as the INK would, shown in kErasingColour.
inline Pen PreviewPen(Pen pen) {
  return pen == Pen::kInverse ? Pen::kInk : pen;
}

// The colour of an erasing stroke's preview: a grey no Spectrum colour is.
inline constexpr ui::Rgb kErasingColour{128, 128, 128};

}  // namespace draw
