#include "scenario/fidelity.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "core/tramolux.h"
#include "scenario/script.h"
#include "test_support/zx_run.h"
#include "ui/headless/headless_platform.h"

namespace scenario {

namespace {

PixelSet Ink(const ui::Screen& screen) {
  PixelSet ink;
  for (int y = 0; y < ui::Screen::kHeight; ++y) {
    for (int x = 0; x < ui::Screen::kWidth; ++x) {
      if (screen.Pixel(x, y) != screen.Background()) ink.insert({x, y});
    }
  }
  return ink;
}

}  // namespace

std::string ScriptText(const std::string& name) {
  const char* source = std::getenv("PLUMIO_SOURCE_DIR");
  const auto path = std::filesystem::path(source == nullptr ? "." : source) / "scenario" / "tests" /
                    (name + ".scn");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

Replayed ReplayScript(const std::string& name) {
  const std::vector<Action> actions = ParseScript(ScriptText(name));
  auto generating = actions.begin();
  while (generating != actions.end() &&
         !(generating->verb == Verb::Click && generating->control == "Check3")) {
    ++generating;
  }
  ui::headless::HeadlessPlatform platform;
  core::Tramolux editor(platform);
  editor.Window().Show(false);
  auto& window = platform.Window("Tramolux");
  const ui::Screen& screen = window.Get<ui::ScreenControl>("Picture1").Surface();
  try {
    RunScript({actions.begin(), generating}, platform, "Tramolux");
    const PixelSet before = Ink(screen);
    RunScript({generating, actions.end()}, platform, "Tramolux");
    return {window.Get<ui::TextBox>("Text3").Text(), window.Get<ui::TextBox>("Text4").Text(),
            Without(Ink(screen), before)};
  } catch (const ScriptError& error) {
    throw std::runtime_error(name + ".scn:" + std::to_string(error.Line()) + ": " +
                             error.Message());
  }
}

void SpectrumFidelityTest::SetUp() {
  const auto zx_run = test_support::FindZxRun();
  if (!zx_run) GTEST_SKIP() << "zx-run is absent (../shared/tools/zx-run or PLUMIO_ZX_RUN)";
  zx_run_ = *zx_run;
}

void SpectrumFidelityTest::ExpectSpectrumSetsTheEditorsInk(const std::string& script,
                                                           const SpectrumRun& run) {
  const Replayed editor = ReplayScript(script);
  ASSERT_EQ(editor.ink.empty(), !run.draws)
      << script << (run.draws ? " draws nothing" : " draws, but should set colours only");
  const std::string program = "\r\n1 CLS" + editor.listing + run.after + "\r\n";
  SpectrumResult spectrum = RunOnSpectrum(zx_run_, program, run.paper, run.bright);
  // On a busy machine the emulator may fail to come up at all (zx-run
  // already tries a few times); one more run then, never for a result.
  if (!spectrum.ran && spectrum.status != 2) {
    spectrum = RunOnSpectrum(zx_run_, program, run.paper, run.bright);
  }
  if (spectrum.status == 2) GTEST_SKIP() << "zx-run cannot run here: " << spectrum.report;
  ASSERT_TRUE(spectrum.ran) << script << ": " << spectrum.report;
  EXPECT_EQ(spectrum.report.rfind(run.report, 0), 0u) << script << ": " << spectrum.report;
  const PixelSet only_spectrum = Without(spectrum.pixels, editor.ink);
  const PixelSet only_editor = Without(editor.ink, spectrum.pixels);
  EXPECT_TRUE(only_spectrum.empty())
      << script << ": " << only_spectrum.size()
      << " set only on the Spectrum:" << DescribePixels(only_spectrum);
  EXPECT_TRUE(only_editor.empty()) << script << ": " << only_editor.size()
                                   << " set only in the editor:" << DescribePixels(only_editor);
}

}  // namespace scenario
