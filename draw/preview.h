// What a stroke's release would draw, shown while its button is held: the
// release itself, run on a scratch copy of the document whose canvas holds
// no ink, so that the pixels are the release's own and the document is
// left as it is.
#pragma once

#include <functional>
#include <vector>

#include "base/rgb.h"
#include "draw/host.h"
#include "model/drawing.h"

namespace draw {

// A pixel's place on the screen: x from the left, y from the top.
struct Pixel {
  int x = 0;
  int y = 0;
};

struct Preview {
  std::vector<Pixel> pixels;  // on the screen
  ui::Rgb colour{};
  // The release would refuse the figure (a circle the Spectrum would leave
  // its screen with): the pixels are those it would have drawn.
  bool refused = false;
};

// The colour of a refused figure's preview.
inline constexpr ui::Rgb kRefusedColour{255, 0, 0};

// Runs `release` on a copy of `drawing` with the strokes erased and a host
// that shows and asks nothing; the preview holds the pixels it inked, in
// the drawing's INK colour. `informed` tells whether the release informed
// the user (it refused).
Preview PreviewOf(const model::Drawing& drawing,
                  const std::function<void(model::Drawing&, Host&)>& release,
                  bool* informed = nullptr);

// The inked pixels of a canvas, row by row.
std::vector<Pixel> InkedPixels(const model::Canvas& canvas);

}  // namespace draw
