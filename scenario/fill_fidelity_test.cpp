// The fills and the airbrush on a real Spectrum. The fills' listings set
// exactly the pixels the editor shows in ink; the airbrush's dots are random
// on both sides, so they are held to the squares the call lines give.
#include <utility>

#include "scenario/fidelity.h"

namespace scenario {
namespace {

class FillFidelity : public SpectrumFidelityTest,
                     public ::testing::WithParamInterface<const char*> {};

TEST_P(FillFidelity, TheSpectrumSetsTheEditorsInk) {
  ExpectSpectrumSetsTheEditorsInk(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Scripts, FillFidelity,
                         ::testing::Values("fill_solid_example", "fill_dark_example",
                                           "fill_ten_rows", "fill_holes", "fill_parity",
                                           "fill_solid_then_shade"));

using SprayFidelity = SpectrumFidelityTest;

// Every dot of either side inside one of the squares, and no spray near an
// edge stopping the program ("Integer out of range").
TEST_F(SprayFidelity, SpraysAtTheEdgesStayOnTheSpectrumsScreenInTheirSquares) {
  const Replayed editor = ReplayScript("spray_edges");
  const std::string program =
      "\r\n1 CLS" + editor.listing + "\r\n8999 STOP" + editor.subroutines + "\r\n";
  SpectrumResult spectrum = RunOnSpectrum(zx_run_, program, 7, 1);
  // As the fixture does: one more run when the emulator did not come up.
  if (!spectrum.ran && spectrum.status != 2) spectrum = RunOnSpectrum(zx_run_, program, 7, 1);
  if (spectrum.status == 2) GTEST_SKIP() << "zx-run cannot run here: " << spectrum.report;
  ASSERT_TRUE(spectrum.ran) << spectrum.report;
  EXPECT_EQ(spectrum.report.rfind("9 STOP statement, 8999", 0), 0u) << spectrum.report;
  // The squares of the script's sprays (screen rows), as its golden listing has them.
  const struct {
    int left, top, right, bottom;
  } squares[] = {{0, 0, 1, 1}, {254, 174, 255, 175}, {0, 173, 2, 175}, {252, 0, 255, 3}};
  const auto inside = [&](std::pair<int, int> p) {
    for (const auto& s : squares) {
      if (p.first >= s.left && p.first <= s.right && p.second >= s.top && p.second <= s.bottom) {
        return true;
      }
    }
    return false;
  };
  for (const PixelSet* side : {&std::as_const(spectrum.pixels), &editor.ink}) {
    ASSERT_FALSE(side->empty());
    for (const auto& p : *side) EXPECT_TRUE(inside(p)) << p.first << "," << p.second;
  }
}

}  // namespace
}  // namespace scenario
