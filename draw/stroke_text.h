// How the stroke tools write positions and offsets into the listing.
#pragma once

#include <string>

#include "model/drawing.h"
#include "model/generator.h"
#include "model/number_format.h"
#include "model/palette.h"
#include "model/screen_coordinates.h"

namespace draw {

// "x,y" in the Spectrum's coordinates.
inline std::string PointText(float x, float y) {
  return model::FormatNumber(x) + "," + model::FormatNumber(model::SpectrumY(y));
}

// The relative DRAW from the first position to the second, upwards positive.
inline std::string OffsetText(float x1, float y1, float x2, float y2) {
  return model::FormatNumber(x2 - x1) + "," + model::FormatNumber(y1 - y2);
}

// The line-segment form: the absolute start point, then a relative DRAW,
// each with the pen's colour items ("INVERSE 1;") when it has any.
inline std::string LineSegmentText(float x1, float y1, float x2, float y2,
                                   const std::string& items = "") {
  return " PLOT " + items + PointText(x1, y1) + ": DRAW " + items + OffsetText(x1, y1, x2, y2);
}

// The colour the editor shows the drawing's INK in.
inline ui::Rgb InkColour(const model::Drawing& drawing) {
  return model::ScreenColour(drawing.attributes.InkPalette, drawing.attributes.Bright);
}

inline model::ListingWriter Writer(model::Drawing& drawing) {
  return model::ListingWriter(drawing.listing, drawing.generator);
}

}  // namespace draw
