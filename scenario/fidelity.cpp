#include "scenario/fidelity.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "converter/tape_image.h"
#include "core/tramolux.h"
#include "files/program_file.h"
#include "scenario/script.h"
#include "spectrum/display.h"
#include "spectrum/screenshot_match.h"
#include "spectrum/test_roms.h"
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

// Expects the Spectrum to have set exactly the editor's ink.
void ExpectSameInk(const PixelSet& spectrum, const PixelSet& editor, const std::string& what) {
  const PixelSet only_spectrum = Without(spectrum, editor);
  const PixelSet only_editor = Without(editor, spectrum);
  EXPECT_TRUE(only_spectrum.empty())
      << what << ": " << only_spectrum.size()
      << " set only on the Spectrum:" << DescribePixels(only_spectrum);
  EXPECT_TRUE(only_editor.empty()) << what << ": " << only_editor.size()
                                   << " set only in the editor:" << DescribePixels(only_editor);
}

// GTEST_SKIP for a function that returns a value.
void Skip(const std::string& why) {
  GTEST_SKIP() << why;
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

Replayed ReplayScript(const std::string& name, std::unique_ptr<core::SpectrumRunner> spectrum) {
  const std::vector<Action> actions = ParseScript(ScriptText(name));
  auto generating = actions.begin();
  while (generating != actions.end() &&
         !(generating->verb == Verb::Click && generating->control == "Check3")) {
    ++generating;
  }
  ui::headless::HeadlessPlatform platform;
  core::Tramolux editor(platform);
  const bool with_spectrum = spectrum != nullptr;
  if (with_spectrum) editor.Spectrum().SetSpectrum(std::move(spectrum));
  editor.Window().Show(false);
  auto& window = platform.Window("Tramolux");
  const ui::Screen& screen = window.Get<ui::ScreenControl>("Picture1").Surface();
  try {
    RunScript({actions.begin(), generating}, platform, "Tramolux");
    const PixelSet before = Ink(screen);
    RunScript({generating, actions.end()}, platform, "Tramolux");
    Replayed replayed;
    replayed.listing = window.Get<ui::TextBox>("Text3").Text();
    replayed.subroutines = window.Get<ui::TextBox>("Text4").Text();
    if (with_spectrum) {
      replayed.report = editor.Spectrum().RunSpectrum().report;
      if (editor.Spectrum().SpectrumViewShown()) {
        replayed.view = ui::Image{ui::Screen::kWidth, ui::Screen::kHeight, screen.Pixels()};
        window.Click("CheckSpectrumView");  // the editor's own picture again
      }
    }
    replayed.ink = Without(Ink(screen), before);
    return replayed;
  } catch (const ScriptError& error) {
    throw std::runtime_error(name + ".scn:" + std::to_string(error.Line()) + ": " +
                             error.Message());
  }
}

std::string ProgramOf(const Replayed& editor) {
  return "\r\n1 CLS" + output::ComposeProgram(editor.listing, editor.subroutines).text + "\r\n";
}

void SpectrumFidelityTest::SetUp() {
  const auto zx_run = test_support::FindZxRun();
  if (!zx_run) GTEST_SKIP() << "zx-run is absent (../shared/tools/zx-run or PLUMIO_ZX_RUN)";
  zx_run_ = *zx_run;
  const auto rom = spectrum::testing::OriginalRomPath();
  if (!rom) GTEST_SKIP() << "the original 48K ROM, which zx-run runs, is not here";
  rom_ = *rom;
}

SpectrumResult SpectrumFidelityTest::RunOnZxRun(const std::string& program, int paper, int bright) {
  SpectrumResult result = RunOnSpectrum(zx_run_, program, paper, bright);
  // On a busy machine the emulator may fail to come up at all (zx-run
  // already tries a few times); two more runs then, never for a result.
  for (int attempt = 0; attempt < 2 && !result.ran && result.status != 2; ++attempt) {
    result = RunOnSpectrum(zx_run_, program, paper, bright);
  }
  if (result.status == 2) {
    Skip("zx-run cannot run here: " + result.report);
    return result;
  }
  EXPECT_TRUE(result.ran && result.screenshot)
      << "zx-run gave no pixels or screenshot: " << result.report;
  return result;
}

std::unique_ptr<core::EmbeddedSpectrum> SpectrumFidelityTest::StartEmbeddedSpectrum() {
  std::string error;
  std::unique_ptr<core::EmbeddedSpectrum> spectrum = core::EmbeddedSpectrum::StartOn(rom_, error);
  EXPECT_NE(spectrum, nullptr) << error;
  return spectrum;
}

void SpectrumFidelityTest::ExpectEmbeddedSpectrumShowsZxRuns(const std::string& program,
                                                             const SpectrumResult& zx_run,
                                                             const std::string& what) {
  const std::unique_ptr<core::EmbeddedSpectrum> spectrum = StartEmbeddedSpectrum();
  if (!spectrum || !zx_run.screenshot) return;
  spectrum::Budget budget;
  budget.tstates = spectrum::SecondsToTStates(core::SpectrumBinding::kBudgetSeconds);
  // zx-run loads a listing from a tape it names "program".
  const std::optional<core::SpectrumShown> shown =
      spectrum->Run(program, converter::TapeName("program"), budget);
  ASSERT_TRUE(shown) << what;
  EXPECT_EQ(shown->report, zx_run.report) << what << ": the embedded Spectrum's report";
  const spectrum::testing::ScreenshotMismatch mismatch = spectrum::testing::CompareWithScreenshot(
      spectrum::DisplayImage(shown->display), *zx_run.screenshot);
  EXPECT_TRUE(mismatch.Empty()) << what << ": the embedded Spectrum's display differs from "
                                << "zx-run's screenshot in " << mismatch.Describe();
}

void SpectrumFidelityTest::ExpectSpectrumViewShowsZxRuns(const Replayed& with_spectrum,
                                                         const SpectrumResult& zx_run,
                                                         const std::string& what) {
  if (!zx_run.screenshot) return;
  EXPECT_EQ(with_spectrum.report, zx_run.report) << what << ": the editor's Spectrum report";
  ASSERT_TRUE(with_spectrum.view) << what << ": the Spectrum view does not apply at the end";
  const spectrum::testing::ScreenshotMismatch mismatch =
      spectrum::testing::CompareWithScreenshot(*with_spectrum.view, *zx_run.screenshot);
  EXPECT_TRUE(mismatch.Empty()) << what << ": the editor's Spectrum view differs from zx-run's "
                                << "screenshot in " << mismatch.Describe();
}

Judged SpectrumFidelityTest::ExpectSpectrumSetsTheEditorsInk(const std::string& script,
                                                             const SpectrumRun& run) {
  Judged judged;
  judged.editor = ReplayScript(script);
  judged.with_spectrum = ReplayScript(script, StartEmbeddedSpectrum());
  EXPECT_EQ(judged.with_spectrum.listing, judged.editor.listing) << script;
  EXPECT_EQ(judged.with_spectrum.subroutines, judged.editor.subroutines) << script;
  EXPECT_EQ(judged.editor.ink.empty(), !run.draws)
      << script << (run.draws ? " draws nothing" : " draws, but should set colours only");
  const std::string program = ProgramOf(judged.editor);
  judged.zx_run = RunOnZxRun(program, run.paper, run.bright);
  if (!judged.zx_run.ran) return judged;
  const SpectrumResult& spectrum = judged.zx_run;
  EXPECT_EQ(spectrum.report.rfind(run.report, 0), 0u) << script << ": " << spectrum.report;
  if (!run.own_random_dots) ExpectSameInk(spectrum.pixels, judged.editor.ink, script);
  ExpectSameInk(spectrum.pixels, judged.with_spectrum.ink, script + " with the Spectrum");
  ExpectEmbeddedSpectrumShowsZxRuns(program, spectrum, script);
  ExpectSpectrumViewShowsZxRuns(judged.with_spectrum, spectrum, script);
  return judged;
}

}  // namespace scenario
