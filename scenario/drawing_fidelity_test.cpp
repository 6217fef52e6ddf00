// PLOT, LINE, the DRAW chain, BOX and CIRCLE on a real Spectrum: each
// script's listing sets exactly the pixels the editor shows in ink.
#include "scenario/fidelity.h"

namespace scenario {
namespace {

class DrawingFidelity : public SpectrumFidelityTest,
                        public ::testing::WithParamInterface<const char*> {};

TEST_P(DrawingFidelity, TheSpectrumSetsTheEditorsInk) {
  ExpectSpectrumSetsTheEditorsInk(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Scripts, DrawingFidelity,
                         ::testing::Values("line_example", "open_lines_interrupted",
                                           "fidelity_lines", "fidelity_boxes_points_chains",
                                           "fidelity_circles_0", "fidelity_circles_1",
                                           "fidelity_circles_2"));

}  // namespace
}  // namespace scenario
