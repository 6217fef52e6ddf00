// Screen fidelity against a real Spectrum: a scenario script is replayed on
// the headless editor, its program is run by zx-run on an emulated 48K
// Spectrum with the original ROM, and
// - the pixels the Spectrum set must be exactly the pixels the editor shows
//   in ink, not one more or fewer;
// - the embedded Spectrum (core::EmbeddedSpectrum, on the same ROM) running
//   the same program must give zx-run's report and show zx-run's screenshot
//   colour for colour: every pixel of the 256 x 192 display, the lower
//   screen with the report included;
// - the editor replayed with the embedded Spectrum attached must show that
//   screenshot's drawing area in its Spectrum view, and report the same.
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
// ($PLUMIO_ZX_RUN, else ../shared/tools/zx-run beside the source folder), and
// where the original 48K ROM cannot be had for the embedded Spectrum.
// One zx-run takes about 6 s and gives both the pixels and the screenshot:
// draw many figures in one script rather than one figure per script, but
// keep them apart, since pixels shared by two figures hide each other's
// faults.
//
// What is compared:
// - The editor's side is the ink its own picture gained from the first tick
//   of Check3 on: what a script draws before (outlines for a fill, say) is
//   not in the listing. Ink is every pixel that differs from the screen's
//   background colour.
// - The Spectrum's side is the program as the save writes it (the listing,
//   then the STOP line and the subroutines when there are any) after a line
//   "1 CLS" (the tape loader's message would stand on the screen), read back
//   as the pixels that differ from the given PAPER and BRIGHT. The header
//   that ticking Check3 writes ends in CLS with the INK's BRIGHT, so by
//   default PAPER 7 BRIGHT 1. The embedded Spectrum runs that same program.
// - The Spectrum's report must start with `report` ("0 OK" by default).
// - A script must draw something, unless `draws` is false.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "base/image.h"
#include "core/embedded_spectrum.h"
#include "scenario/spectrum_run.h"

namespace scenario {

// A script replayed on the editor: its listings and the ink its own picture
// gained from the first tick of Check3 on.
struct Replayed {
  std::string listing;
  std::string subroutines;
  PixelSet ink;
  // With a Spectrum attached: the screen in the Spectrum view at the end
  // (256 x 176; nothing when the view did not apply then) and the report of
  // the program as it stood.
  std::optional<ui::Image> view;
  std::string report;
};

// The text of scenario/tests/NAME.scn (under $PLUMIO_SOURCE_DIR); throws
// std::runtime_error when it cannot be read.
std::string ScriptText(const std::string& name);

// Replays scenario/tests/NAME.scn (under $PLUMIO_SOURCE_DIR); a script that
// cannot be read or run throws std::runtime_error. With `spectrum` the
// editor runs its program there as the window does (SetSpectrum), and the
// ink is read from its own picture (the Spectrum view unticked at the end).
Replayed ReplayScript(const std::string& name,
                      std::unique_ptr<core::SpectrumRunner> spectrum = nullptr);

// The program the fixture runs for a replayed script: "1 CLS", then the
// listing, the STOP line and the subroutines as the save writes them; CR LF
// lines.
std::string ProgramOf(const Replayed& editor);

struct SpectrumRun {
  int paper = 7;                // the Spectrum's PAPER at the end
  int bright = 1;               // and its BRIGHT
  std::string report = "0 OK";  // how the Spectrum's report must start
  // false for a script that only sets colours: the editor shows no ink, and
  // the Spectrum must leave the whole screen in the PAPER and BRIGHT above.
  bool draws = true;
  // true for sprays: the editor without a Spectrum paints random dots of
  // its own, so only the editor with the Spectrum attached, whose dots are
  // the Spectrum's, must show exactly the Spectrum's ink.
  bool own_random_dots = false;
};

// What one script's check saw, for a test to look further.
struct Judged {
  Replayed editor;         // the editor on its own
  Replayed with_spectrum;  // the editor with the embedded Spectrum
  SpectrumResult zx_run;   // zx-run's run of the program
};

class SpectrumFidelityTest : public ::testing::Test {
 protected:
  // Skips the test where zx-run or the original 48K ROM is absent.
  void SetUp() override;

  // Replays the script on the editor alone and with the embedded Spectrum,
  // runs its program once on zx-run and on the embedded Spectrum, and
  // expects all the above. A skip inside (zx-run cannot run here) leaves
  // zx_run.ran false.
  Judged ExpectSpectrumSetsTheEditorsInk(const std::string& script, const SpectrumRun& run = {});

  // zx-run's run of `program` (pixels read against PAPER `paper` with
  // BRIGHT `bright`, and the screenshot), once more when the emulator did
  // not come up; skips the test when zx-run cannot run here and fails it
  // when no result came.
  SpectrumResult RunOnZxRun(const std::string& program, int paper, int bright);

  // An embedded Spectrum on the ROM zx-run uses, as the window starts it.
  std::unique_ptr<core::EmbeddedSpectrum> StartEmbeddedSpectrum();

  // Runs `program` on the embedded Spectrum as the editor's view does and
  // expects zx-run's report and screenshot (`zx_run`, a run of the same
  // program); `what` names the program in the messages.
  void ExpectEmbeddedSpectrumShowsZxRuns(const std::string& program, const SpectrumResult& zx_run,
                                         const std::string& what);

  // Expects the editor's Spectrum view and report, replayed with the
  // embedded Spectrum, to be zx-run's.
  void ExpectSpectrumViewShowsZxRuns(const Replayed& with_spectrum, const SpectrumResult& zx_run,
                                     const std::string& what);

  std::string zx_run_;
  std::string rom_;  // the original 48K ROM's file
};

}  // namespace scenario
