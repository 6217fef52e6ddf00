// What the drawing tools need of the window they draw for, beyond the
// document: a word to the user, random numbers, where the listing should
// be shown after a stroke wrote, and the presses whose work the window does.
#pragma once

#include <string>

namespace draw {

class Host {
 public:
  virtual ~Host() = default;

  // An information box with an OK button.
  virtual void Inform(const std::string& title, const std::string& text) = 0;
  // A uniformly distributed random number in [0, 1).
  virtual double Random() = 0;
  // A stroke wrote: the listing takes the focus, and its end is shown.
  virtual void FocusListing() = 0;
  virtual void RevealListingEnd() = 0;
  // The presses the window runs: a fill (step 1 solid, 2 and 3 the shades),
  // whose later rows the window paints from its idle timer, and the
  // airbrush, with the window's sliders and the Spectrum's dots.
  virtual void FillPress(float x, float y, int step) = 0;
  virtual void SprayPress(float x, float y) = 0;
};

}  // namespace draw
