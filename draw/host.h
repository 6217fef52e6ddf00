// What the drawing tools need of the window they draw for, beyond the
// document: a word to the user, random numbers, and where the listing
// should be shown after a stroke wrote.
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
};

}  // namespace draw
