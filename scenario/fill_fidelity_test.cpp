// The fills and the airbrush on a real Spectrum. The fills' listings set
// exactly the pixels the editor shows in ink; the airbrush's dots are the
// Spectrum's RND, which the editor shows exactly only with the Spectrum
// attached.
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

// No spray near an edge stops the program ("Integer out of range"). With
// the Spectrum attached the editor paints the Spectrum's own dots (its RND
// from power-on); on its own it paints random dots of its own, each inside
// its spray's square.
TEST_F(SprayFidelity, SpraysAtTheEdgesStayOnTheSpectrumsScreenInTheirSquares) {
  SpectrumRun run;
  run.report = "9 STOP statement, 8999";
  run.own_random_dots = true;
  const Judged judged = ExpectSpectrumSetsTheEditorsInk("spray_edges", run);
  if (!judged.zx_run.ran) return;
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
  for (const PixelSet* side : {&judged.zx_run.pixels, &judged.editor.ink}) {
    ASSERT_FALSE(side->empty());
    for (const auto& p : *side) EXPECT_TRUE(inside(p)) << p.first << "," << p.second;
  }
}

}  // namespace
}  // namespace scenario
