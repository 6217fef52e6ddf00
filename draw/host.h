// What the drawing tools need of the window they draw for, beyond the
// document: a word to the user, random numbers, the pause between the rows
// of a fill, where the listing should be shown after a stroke wrote, and the
// presses whose work the window does.
#pragma once

#include <string>

namespace draw {

// How a fill's pause after a row ended: go on, the fill was ended (STOP, or
// the window closing), or the window itself went.
enum class Pause { kContinue, kEnded, kGone };

class Host {
 public:
  virtual ~Host() = default;

  // An information box with an OK button.
  virtual void Inform(const std::string& title, const std::string& text) = 0;
  // A uniformly distributed random number in [0, 1).
  virtual double Random() = 0;
  // Between two rows of a fill: shows what was drawn so far and lets
  // pending events run.
  virtual Pause PauseFill() = 0;
  // A stroke wrote: the listing takes the focus, and its end is shown.
  virtual void FocusListing() = 0;
  virtual void RevealListingEnd() = 0;
  // The presses the window runs: a fill (step 1 solid, 2 and 3 the shades),
  // which pauses after every row, and the airbrush, with the window's
  // sliders and the Spectrum's dots. After a fill's press the window may be
  // gone.
  virtual void FillPress(float x, float y, int step) = 0;
  virtual void SprayPress(float x, float y) = 0;
};

}  // namespace draw
