// PLOT, LINE, the DRAW chain, BOX, CIRCLE, the eraser, the right button and
// OVER on a real Spectrum: each script's listing sets exactly the pixels the
// editor shows in ink.
#include <ostream>
#include <string>

#include "core/tramolux.h"
#include "scenario/fidelity.h"
#include "ui/headless/headless_platform.h"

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
                                           "fidelity_circles_2", "fidelity_circle_edges",
                                           "freehand_paths", "eraser_paths", "fidelity_arcs_0",
                                           "fidelity_arcs_1", "right_button_erasing",
                                           "over_crossings"));

// A circle a pixel bigger than one that touches an edge (see
// fidelity_circle_edges): the editor refuses it, and a Spectrum given its
// CIRCLE stops there, as the editor's message says.
struct BeyondAnEdge {
  const char* edge;
  int x, y, r;  // Spectrum coordinates
};

void PrintTo(const BeyondAnEdge& c, std::ostream* out) {
  *out << c.edge << ": CIRCLE " << c.x << "," << c.y << "," << c.r;
}

class CircleBeyondAnEdge : public SpectrumFidelityTest,
                           public ::testing::WithParamInterface<BeyondAnEdge> {};

TEST_P(CircleBeyondAnEdge, IsRefusedAndStopsTheSpectrum) {
  const BeyondAnEdge& c = GetParam();
  ui::headless::HeadlessPlatform platform;
  core::Tramolux editor(platform);
  auto& window = platform.Window("Tramolux");
  window.Show(false);
  window.Click("Check3");
  window.Click("Option3");
  const std::string listing = window.Get<ui::TextBox>("Text3").Text();
  // Dragged rightwards where the release stays on the screen, else leftwards
  // (a release off it draws nothing anyway).
  const int screen_y = 175 - c.y, release_x = c.x + c.r <= 255 ? c.x + c.r : c.x - c.r;
  window.MouseDown(c.x, screen_y);
  window.MouseMove(release_x, screen_y);
  window.MouseUp(release_x, screen_y);
  EXPECT_EQ(window.Get<ui::TextBox>("Text3").Text(), listing) << c.edge;
  EXPECT_EQ(platform.Messages().size(), 1u) << c.edge;

  const std::string circle =
      std::to_string(c.x) + "," + std::to_string(c.y) + "," + std::to_string(c.r);
  const std::string program = "\r\n10 CIRCLE " + circle + "\r\n20 STOP\r\n";
  const SpectrumResult spectrum = RunOnZxRun(program, 7, 0);
  if (!spectrum.ran) return;
  EXPECT_EQ(spectrum.report.rfind("B Integer out of range, 10:1", 0), 0u)
      << "CIRCLE " << circle << ": " << spectrum.report;
  ExpectEmbeddedSpectrumShowsZxRuns(program, spectrum, "CIRCLE " + circle);
}

INSTANTIATE_TEST_SUITE_P(Circles, CircleBeyondAnEdge,
                         ::testing::Values(BeyondAnEdge{"left", 30, 88, 32},
                                           BeyondAnEdge{"right", 229, 35, 27},
                                           BeyondAnEdge{"bottom", 128, 30, 31},
                                           BeyondAnEdge{"top", 128, 145, 31},
                                           BeyondAnEdge{"corner", 3, 3, 4}),
                         [](const auto& info) { return std::string(info.param.edge); });

}  // namespace
}  // namespace scenario

namespace scenario {
namespace {

// The user deleted the open LINE line by hand before the next LINE: the
// listing the editor goes on with runs to its end (it used to glue the
// segment onto the header's CLS, "C Nonsense in BASIC").
class HandEdit : public SpectrumFidelityTest {};

TEST_F(HandEdit, AStrokeAfterTheUserDeletedTheOpenLineRunsToOk) {
  const Replayed editor = ReplayScript("hand_edit_open_line");
  const std::string program = ProgramOf(editor);
  const SpectrumResult spectrum = RunOnZxRun(program, 7, 1);
  if (!spectrum.ran) return;
  EXPECT_EQ(spectrum.report.rfind("0 OK", 0), 0u) << spectrum.report;
  ExpectEmbeddedSpectrumShowsZxRuns(program, spectrum, "hand_edit_open_line");
  ExpectSpectrumViewShowsZxRuns(ReplayScript("hand_edit_open_line", StartEmbeddedSpectrum()),
                                spectrum, "hand_edit_open_line");
}

}  // namespace
}  // namespace scenario
