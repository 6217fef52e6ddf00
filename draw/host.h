// What the drawing tools need of the window they draw for, beyond the
// document: a word to the user, random numbers, the pause between the rows
// of a fill, and where the listing should be shown after a stroke wrote.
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
};

}  // namespace draw
