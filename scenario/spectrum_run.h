// Runs a BASIC listing on an emulated 48K Spectrum through zx-run, for the
// tests that hold the editor's screen against what the Spectrum draws.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "test_support/zx_screenshot.h"

namespace scenario {

using PixelSet = std::set<std::pair<int, int>>;  // (x, y), screen rows counted downwards

struct SpectrumResult {
  int status = -1;     // zx-run's exit status: 2 when its tools are missing
  bool ran = false;    // zx-run ran and wrote the pixels
  std::string report;  // what it printed: the Spectrum's report, e.g. "0 OK, 60:1"
  PixelSet pixels;     // the pixels the program set (not in the PAPER)
  // zx-run's screenshot of the whole display (256 x 192), when it ran.
  std::optional<std::vector<test_support::SpectrumColour>> screenshot;
};

// Writes `listing` to a temporary file, runs it and reads the pixels back:
// those that differ from PAPER `paper` with BRIGHT `bright`; and the
// screenshot.
SpectrumResult RunOnSpectrum(const std::string& zx_run, const std::string& listing, int paper = 7,
                             int bright = 0);

// The same for a program file: a tape image (.tap) or a listing.
SpectrumResult RunFileOnSpectrum(const std::string& zx_run, const std::string& program,
                                 int paper = 7, int bright = 0);

// Up to 20 of the pixels as " x,y", then "..." for the rest.
std::string DescribePixels(const PixelSet& pixels);

// The pixels of `pixels` that are not in `taken`.
PixelSet Without(const PixelSet& pixels, const PixelSet& taken);

// The pixels of a plain PBM (P1) of 256 x 176; nothing when it is not one.
std::optional<PixelSet> ReadPbm(const std::string& text);

}  // namespace scenario
