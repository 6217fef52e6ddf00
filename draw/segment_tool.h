// The straight strokes of LINE and DRAW: from the press to the release,
// painted in the INK and, with code generation on, written as a segment of
// the tool's open line of the listing. A tool says how its line goes on.
#pragma once

#include <cstdint>
#include <optional>

#include "draw/gesture.h"
#include "draw/host.h"
#include "draw/pen.h"
#include "draw/preview.h"
#include "draw/tool.h"
#include "model/drawing.h"
#include "model/generator.h"

namespace draw {

class SegmentTool : public Tool {
 public:
  void Press(model::Drawing& drawing, Host& host, float x, float y) override;
  // A stroke with an end off the screen is neither painted nor written:
  // the Spectrum could not draw it.
  void Release(model::Drawing& drawing, Host& host, float x, float y) override;
  // What the release at (x, y) would draw; nothing changes.
  std::optional<Preview> PreviewAt(const model::Drawing& drawing, float x, float y) const override;

 protected:
  // `segments` is the tool's count on its open line in the generator; 0
  // while it has none open.
  SegmentTool(Gesture& gesture, model::OpenLine::Kind kind,
              std::int16_t model::Generator::*segments)
      : gesture_(gesture), kind_(kind), segments_(segments) {}

  const Gesture& gesture() const { return gesture_; }

  // Where a stroke on the open line is painted from; the press unless the
  // tool moves it. A stroke that goes on from the Spectrum's pen (DRAW's
  // chain) is a DRAW alone: its start is not plotted again.
  virtual void OpenLineStart(const model::Generator&, float&, float&) const {}
  virtual bool GoesOnFromPen() const { return false; }
  // The rest of the segment to (x, y): the opening PLOT and DRAW of a new
  // line are written (`opened`); the tool writes what goes on an open line,
  // counts it and ends or wraps the line.
  virtual void WriteSegment(model::ListingWriter& writer, model::Generator& generator, bool opened,
                            float x, float y, Pen pen) const = 0;

 private:
  void Stroke(model::Drawing& drawing, Host& host, float x, float y, Pen pen) const;

  Gesture& gesture_;
  model::OpenLine::Kind kind_;
  std::int16_t model::Generator::*segments_;
};

}  // namespace draw
