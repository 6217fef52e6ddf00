// A drawing mode's tool, as the window drives it: the press, the moves while
// a freehand pen is down, the release, the preview of what the release
// would draw, and what choosing the mode changes in the document. Every
// call works on the document (model/) and reaches the window only through
// the host.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "draw/host.h"
#include "draw/preview.h"
#include "model/drawing.h"

namespace draw {

// The texts of a mode's button: its caption, its tooltip, and the help text
// shown while it is selected (marked for the catalogue; the window
// translates them).
struct ToolTexts {
  const char* caption;
  const char* tooltip;
  const char* help;
};

// A bar of a mode's own, which the window lays out in the modes frame with
// a label before it and its value after it (marked texts; the window
// translates them). Whole numbers from `minimum` to `maximum`.
struct ToolSetting {
  const char* control;  // the bar ("HScrollArcAngle"); its label and value take this name
  const char* label;    // the caption before the bar ("Ángulo:")
  const char* tooltip;
  const char* spoken;  // the bar's accessible name
  int minimum;
  int maximum;
  int value;  // at the start
  int small_change;
  int large_change;
};

class Tool {
 public:
  virtual ~Tool() = default;

  // The press does the whole work, as an undo step of its own (the fills,
  // the airbrush); otherwise the press joins its release's step.
  virtual bool DrawsOnPress() const { return false; }
  // A freehand tool: its press puts the pen down (Gesture::PlotButtonDown,
  // Gesture::pen) and shows where in the coordinate readout; until the
  // release, the pointer's moves go to it (Move) and the release lifts its
  // pen (Lift), whichever mode was selected meanwhile.
  virtual bool Freehand() const { return false; }
  // While another tool's freehand pen is down and this mode is selected,
  // the pen's moves draw nothing (DRAW holds them back).
  virtual bool HoldsBackPen() const { return false; }

  virtual void Press(model::Drawing& drawing, Host& host, float x, float y) = 0;
  // A freehand tool's pen: a position the pointer reports while it is down,
  // and its release.
  virtual void Move(model::Drawing&, Host&, float, float) {}
  virtual void Lift(model::Drawing&) {}
  // The release in this mode, when no freehand pen is down.
  virtual void Release(model::Drawing&, Host&, float, float) {}
  // What the release at (x, y) would draw, for a tool that shows it while
  // its button is held; nothing changes.
  virtual std::optional<Preview> PreviewAt(const model::Drawing&, float, float) const {
    return std::nullopt;
  }

  // The mode's own bars (its ToolEntry's settings) moved: setting
  // `setting` is now `value`; and what the label beside it shows for that.
  virtual void Set(std::size_t /*setting*/, int /*value*/) {}
  virtual std::string SettingText(std::size_t /*setting*/, int value) const {
    return std::to_string(value);
  }

  // Choosing the mode: whether that changes the document, and the change
  // (one edit, joining the step of the stroke after it).
  virtual bool ChoosingEdits(const model::Drawing&) const { return false; }
  virtual void Choose(model::Drawing&) {}
};

}  // namespace draw
