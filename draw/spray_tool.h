// The airbrush: a cloud of ink dots on the press, and one line that calls
// the spray subroutine, which scatters as many dots on the Spectrum; the
// subroutine is written once.
#pragma once

#include <cstdint>

#include "draw/gesture.h"
#include "draw/host.h"
#include "model/drawing.h"

namespace draw {

// The statements of the spray subroutine's one line, after its number.
inline constexpr const char* kSprayRoutine =
    " FOR n=1 TO ds: PLOT x-(INT(ra/2))+INT(RND*ra), y-(INT(ra/2))+INT(RND*ra): NEXT n: RETURN";

class SprayTool {
 public:
  explicit SprayTool(Gesture& gesture) : gesture_(gesture) {}

  // `aperture`: the side of the square the dots fall in; `density`: how many.
  // Without `own_dots` the line is written but no dot painted: the caller
  // paints the dots the Spectrum drew for it.
  void Press(model::Drawing& drawing, Host& host, float x, float y, double aperture,
             std::int16_t density, bool own_dots = true);

 private:
  Gesture& gesture_;
};

}  // namespace draw
