#include "spectrum/screenshot_match.h"

#include "model/palette.h"

namespace spectrum::testing {

namespace {

std::string Describe(ui::Rgb rgb) {
  return "(" + std::to_string(rgb.r) + "," + std::to_string(rgb.g) + "," + std::to_string(rgb.b) +
         ")";
}

}  // namespace

ui::Rgb EditorColour(test_support::SpectrumColour colour) {
  return model::ScreenColour(model::SpectrumToPalette(colour.colour), colour.bright);
}

std::string ScreenshotMismatch::Describe() const {
  if (Empty()) return {};
  std::string text = std::to_string(pixels) + " pixels in " + std::to_string(cells.size()) +
                     " cells (column,row:pixels)";
  int shown = 0;
  for (const auto& [cell, count] : cells) {
    if (++shown > 20) {
      text += " ...";
      break;
    }
    text += " " + std::to_string(cell.first) + "," + std::to_string(cell.second) + ":" +
            std::to_string(count);
  }
  return text + "; first " + example;
}

ScreenshotMismatch CompareWithScreenshot(const ui::Image& picture,
                                         const std::vector<test_support::SpectrumColour>& shot) {
  ScreenshotMismatch mismatch;
  constexpr int kWidth = test_support::kScreenshotWidth;
  if (picture.width != kWidth || picture.height > test_support::kScreenshotHeight ||
      shot.size() != static_cast<std::size_t>(kWidth) * test_support::kScreenshotHeight) {
    mismatch.pixels = kWidth * test_support::kScreenshotHeight;
    mismatch.example = "the picture is " + std::to_string(picture.width) + "x" +
                       std::to_string(picture.height) + ", the screenshot has " +
                       std::to_string(shot.size()) + " pixels";
    return mismatch;
  }
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const ui::Rgb ours = picture.At(x, y);
      const ui::Rgb theirs = EditorColour(shot[static_cast<std::size_t>(y) * kWidth + x]);
      if (ours == theirs) continue;
      if (mismatch.pixels++ == 0) {
        mismatch.example = std::to_string(x) + "," + std::to_string(y) + ": ours " +
                           Describe(ours) + ", zx-run's " + Describe(theirs);
      }
      ++mismatch.cells[{x / 8, y / 8}];
    }
  }
  return mismatch;
}

}  // namespace spectrum::testing
