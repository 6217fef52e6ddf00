// Screen fidelity against a real Spectrum: a scenario script is replayed on
// the headless editor, its listing is run by zx-run on an emulated 48K
// Spectrum with the original ROM, and the pixels the Spectrum set must be
// exactly the pixels the editor shows in ink, not one more or fewer.
//
// For a GoogleTest test (link plumio_fidelity; plumio_test sets
// PLUMIO_SOURCE_DIR), derive the fixture from SpectrumFidelityTest:
//
//   class FillFidelity : public scenario::SpectrumFidelityTest,
//                        public ::testing::WithParamInterface<const char*> {};
//   TEST_P(FillFidelity, TheSpectrumSetsTheEditorsInk) {
//     ExpectSpectrumSetsTheEditorsInk(GetParam());  // scenario/tests/NAME.scn
//   }
//   INSTANTIATE_TEST_SUITE_P(Scripts, FillFidelity, ::testing::Values("fill_holes"));
//
// Every test of such a fixture is skipped, saying why, where zx-run is absent
// ($PLUMIO_ZX_RUN, else ../shared/tools/zx-run beside the source folder).
// One zx-run takes about 6 s: draw many figures in one script rather than
// one figure per script, but keep them apart, since pixels shared by two
// figures hide each other's faults.
//
// What is compared:
// - The editor's side is the ink its screen gained from the first tick of
//   Check3 on: what a script draws before (outlines for a fill, say) is not
//   in the listing. Ink is every pixel that differs from the screen's
//   background colour.
// - The Spectrum's side is the listing run after a line "1 CLS" (the tape
//   loader's message would stand on the screen), then `after` (say, a STOP
//   line and the subroutine listing), read back as the pixels that differ
//   from the given PAPER and BRIGHT. The header that ticking Check3 writes
//   ends in CLS with the INK's BRIGHT, so by default PAPER 7 BRIGHT 1.
// - The Spectrum's report must start with `report` ("0 OK" by default).
// - A script must draw something, unless `draws` is false.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "scenario/spectrum_run.h"

namespace scenario {

// A script replayed on the editor: its listings and the ink it added from
// the first tick of Check3 on.
struct Replayed {
  std::string listing;
  std::string subroutines;
  PixelSet ink;
};

// The text of scenario/tests/NAME.scn (under $PLUMIO_SOURCE_DIR); throws
// std::runtime_error when it cannot be read.
std::string ScriptText(const std::string& name);

// Replays scenario/tests/NAME.scn (under $PLUMIO_SOURCE_DIR); a script that
// cannot be read or run throws std::runtime_error.
Replayed ReplayScript(const std::string& name);

struct SpectrumRun {
  std::string after;            // text after the listing, starting with CR LF
  int paper = 7;                // the Spectrum's PAPER at the end
  int bright = 1;               // and its BRIGHT
  std::string report = "0 OK";  // how the Spectrum's report must start
  // false for a script that only sets colours: the editor shows no ink, and
  // the Spectrum must leave the whole screen in the PAPER and BRIGHT above.
  bool draws = true;
};

class SpectrumFidelityTest : public ::testing::Test {
 protected:
  void SetUp() override;  // skips the test where zx-run is absent

  // Replays the script and expects the Spectrum to set exactly its ink.
  void ExpectSpectrumSetsTheEditorsInk(const std::string& script, const SpectrumRun& run = {});

  std::string zx_run_;
};

}  // namespace scenario
