// The fills and the airbrush on a real Spectrum. The fills' listings set
// exactly the pixels the editor shows in ink; the airbrush's dots are the
// Spectrum's RND, which the editor shows exactly only with the Spectrum
// attached.
#include <cstdint>
#include <utility>

#include "core/test_editor.h"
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

using TemplateFillFidelity = SpectrumFidelityTest;

// A photo-like picture: every pixel a colour of its own, as a scan's noise.
ui::Image Noise(int width, int height) {
  ui::Image picture = ui::SolidImage(width, height, {});
  std::uint32_t state = 7;
  for (ui::Rgb& pixel : picture.pixels) {
    state = state * 1664525u + 1013904223u;
    pixel = {static_cast<std::uint8_t>(state >> 24), static_cast<std::uint8_t>(state >> 16),
             static_cast<std::uint8_t>(state >> 8)};
  }
  return picture;
}

// Boxes filled solid and shaded over a noisy template: the fills fill the
// whole inside, and the Spectrum, which never sees the template, sets exactly
// the pixels the editor's drawing holds in ink.
TEST_F(TemplateFillFidelity, FillsOverANoisyTemplateSetTheSpectrumsPixels) {
  core::TestEditor t;
  t.editor.Templates().LoadTemplate(Noise(256, 176));
  t.window.Click("Check3");
  const struct {
    const char* fill;
    int left, top, right, bottom;
    int inside;  // the inner pixels the fill paints
  } boxes[] = {{"Option5", 20, 30, 100, 100, 79 * 69}, {"Option11", 130, 30, 200, 100, 34 * 69}};
  for (const auto& box : boxes) {
    t.window.Click("Option4");
    t.window.MouseDown(box.left, box.top);
    t.window.MouseUp(box.right, box.bottom);
    t.window.Click(box.fill);
    t.window.MouseDown(box.left + 11, box.top + 20);
    t.window.MouseUp(box.left + 11, box.top + 20);
  }
  const model::Canvas& canvas = t.editor.Document().canvas;
  PixelSet ink;
  for (int y = 0; y < model::Canvas::kHeight; ++y) {
    for (int x = 0; x < model::Canvas::kWidth; ++x) {
      if (canvas.Ink(x, y)) ink.insert({x, y});
    }
  }
  for (const auto& box : boxes) {
    int inside = 0;
    for (const auto& [x, y] : ink) {
      inside += x > box.left && x < box.right && y > box.top && y < box.bottom;
    }
    EXPECT_EQ(inside, box.inside) << box.fill;
  }
  Replayed drawn;
  drawn.listing = t.Box("Text3").Text();
  drawn.subroutines = t.Box("Text4").Text();
  const SpectrumResult spectrum = RunOnZxRun(ProgramOf(drawn), 7, 1);
  if (!spectrum.ran) return;
  EXPECT_EQ(spectrum.report.rfind("0 OK", 0), 0u) << spectrum.report;
  const PixelSet only_spectrum = Without(spectrum.pixels, ink);
  const PixelSet only_editor = Without(ink, spectrum.pixels);
  EXPECT_TRUE(only_spectrum.empty())
      << only_spectrum.size() << " set only on the Spectrum:" << DescribePixels(only_spectrum);
  EXPECT_TRUE(only_editor.empty())
      << only_editor.size() << " set only in the editor:" << DescribePixels(only_editor);
}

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
