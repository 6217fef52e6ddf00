// A picture in the editor's palette held against zx-run's screenshot, pixel
// by pixel, and where they differ, by the 8 x 8 cells whose attribute would
// explain it.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/image.h"
#include "test_support/zx_screenshot.h"

namespace spectrum::testing {

// The editor's colour for a Spectrum colour: its palette entry, bright with
// BRIGHT.
ui::Rgb EditorColour(test_support::SpectrumColour colour);

struct ScreenshotMismatch {
  int pixels = 0;  // pixels whose colour differs
  // Per differing cell (column 0-31, row 0-23 from the top): how many of
  // its pixels differ.
  std::map<std::pair<int, int>, int> cells;
  std::string example;  // the first differing pixel: where, and both colours

  bool Empty() const { return pixels == 0; }
  // "N pixels in M cells (column,row:pixels) ...; first x,y: ..." with up to
  // 20 cells; empty when nothing differs.
  std::string Describe() const;
};

// Each pixel of `picture` (256 wide, at most 192 rows, from the top-left)
// against the screenshot's pixel there; the screenshot's rows below the
// picture are not looked at. A picture of another width differs in every
// pixel.
ScreenshotMismatch CompareWithScreenshot(const ui::Image& picture,
                                         const std::vector<test_support::SpectrumColour>& shot);

}  // namespace spectrum::testing
