// How the template shows behind the drawing: a session setting of the
// window, never part of the document. Toolkit-free.
#pragma once

#include <vector>

#include "base/image.h"
#include "base/rgb.h"
#include "model/canvas.h"

namespace core {

struct TemplateView {
  int strength = 100;  // percent, 0 (paper only) to 100 (the picture as it is)
  bool visible = true;
  // The canvas's own colours are what this view shows.
  bool AsDrawn() const { return visible && strength >= 100; }
  friend bool operator==(const TemplateView&, const TemplateView&) = default;
};

// A paper pixel at (x, y) as the view shows it: the template's pixel blended
// over the paper at its own alpha times the strength; the paper where the
// template is hidden or does not reach.
ui::Rgb TemplateOverPaper(const ui::Image* picture, int x, int y, ui::Rgb paper, TemplateView view);

// Rewrites the pixels of the canvas's frame that hold no ink (row by row,
// Canvas::kPixels of them) as the view shows them, in the tiles given; the
// ink pixels stay as drawn.
void ApplyTemplateView(const model::Canvas& canvas, TemplateView view,
                       const std::vector<model::TilePosition>& tiles, std::vector<ui::Rgb>& frame);

}  // namespace core
