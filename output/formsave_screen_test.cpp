// The save dialog's screen file: NAME.scr is the Spectrum view's display,
// written by the save's rules, and greyed out while there is no Spectrum.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/embedded_spectrum.h"
#include "core/test_editor.h"
#include "output/formsave.h"
#include "output/test_folder.h"
#include "scenario/spectrum_run.h"
#include "spectrum/display.h"
#include "spectrum/screenshot_match.h"
#include "spectrum/test_roms.h"
#include "templates/screen_file.h"
#include "test_support/zx_run.h"

namespace output {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TestFolder;
using testing::WriteBytes;

struct ScreenSave : ::testing::Test {
  // Gives the editor a Spectrum; true (the test skips) when no ROM is here.
  bool NoSpectrum() {
    std::optional<std::string> rom = spectrum::testing::RomPath("original");
    if (!rom) rom = spectrum::testing::RomPath("opense");
    if (!rom) return true;
    const std::string error = t.UseSpectrum(*rom);
    if (!error.empty()) ADD_FAILURE() << error;
    return !error.empty();
  }
  ui::headless::HeadlessWindow& Open() {
    t.window.Click("Command27");
    auto& dialog = t.platform.Window("Formsave");
    if (dialog.Get<ui::DirList>("Dir1").Path() != folder.Path().string()) {
      dialog.Select("Dir1", folder.Path().string());
    }
    return dialog;
  }
  void SaveWithScreen(const std::string& name) {
    ui::headless::HeadlessWindow& dialog = Open();
    if (dialog.Get<ui::CheckBox>("CheckSaveScreen").Value() == 0) {
      dialog.Click("CheckSaveScreen");
    }
    dialog.Type("Text1", name);
    dialog.Click("Command1");
  }
  // Code generation on, a red LINE and a yellow CIRCLE across its cells.
  void Draw() {
    t.window.Click("Check3");
    t.window.Click("Command10");  // INK 2
    t.window.Click("Option10");
    t.window.MouseDown(10, 40);
    t.window.MouseUp(120, 90);
    t.window.Click("Command14");  // INK 6
    t.window.Click("Option3");
    t.window.MouseDown(100, 80);
    t.window.MouseUp(130, 80);
  }
  const std::vector<ui::headless::ShownMessage>& Messages() { return t.platform.Messages(); }

  core::TestEditor t;
  TestFolder folder;
};

TEST_F(ScreenSave, WithoutASpectrumTheTickIsGreyedAndWritesNothing) {
  ui::headless::HeadlessWindow& dialog = Open();
  auto& tick = dialog.Get<ui::CheckBox>("CheckSaveScreen");
  EXPECT_EQ(tick.Caption(), "Agregar pantalla .SCR");
  EXPECT_FALSE(tick.Enabled());
  EXPECT_EQ(tick.ToolTip(), kNoSpectrumScreenTip);
  EXPECT_THROW(dialog.Click("CheckSaveScreen"), std::runtime_error);
  // Ticked from before, it still writes no screen without a Spectrum.
  tick.SetValue(1);
  dialog.Type("Text1", "prog");
  dialog.Click("Command1");
  EXPECT_EQ(folder.Names(), "prog.asc");
  EXPECT_EQ(t.Caption("LabelStatusMessage"), "Guardado prog.asc (0 bytes)");
}

// The file holds the display the Spectrum view shows, without the report the
// ROM printed below the drawing area; loaded as a template, it gives back
// the view's picture.
TEST_F(ScreenSave, TheScreenFileIsTheViewsDisplayAndComesBackAsATemplate) {
  if (NoSpectrum()) GTEST_SKIP() << "no Spectrum ROM here";
  Draw();
  const std::vector<ui::Rgb> view = t.Screen().Pixels();
  const std::array<std::uint8_t, 6912> run = t.editor.Spectrum().RunSpectrum().display;
  SaveWithScreen("prog");
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(t.Caption("LabelStatusMessage").rfind("Guardado prog.asc y prog.scr (", 0), 0u)
      << t.Caption("LabelStatusMessage");
  const std::string saved = ReadBytes(folder / "prog.scr");
  ASSERT_EQ(saved.size(), 6912u);
  bool report_ink = false;
  for (int y = 0; y < 192; ++y) {
    for (int x = 0; x < 256; x += 8) {
      const auto at = static_cast<std::size_t>(spectrum::BitmapOffset(x, y));
      const auto byte = static_cast<std::uint8_t>(saved[at]);
      if (y < 176) {
        ASSERT_EQ(byte, run[at]) << x << "," << y;
      } else {
        ASSERT_EQ(byte, 0) << x << "," << y;
        report_ink |= run[at] != 0;
      }
    }
  }
  EXPECT_TRUE(report_ink) << "the run left its report below the drawing";
  EXPECT_EQ(saved.substr(6144), std::string(run.begin() + 6144, run.end()));
  const std::optional<ui::Image> decoded = templates::ScreenFilePicture(saved);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->pixels, view);

  t.window.Click("Command28");
  auto& picker = t.platform.Window("Formopen");
  picker.Select("Dir1", folder.Path().string());
  picker.Select("File1", "prog.scr");
  picker.Click("Command1");
  ASSERT_NE(t.Template(), nullptr);
  EXPECT_EQ(t.Template()->width, 256);
  EXPECT_EQ(t.Template()->height, 176);
  EXPECT_EQ(t.Template()->pixels, view);
}

// The Spectrum loads the program under the name its tape carries: a
// program without CLS keeps LOAD's "Program: loop" line on the view and in
// loop.scr, as a Spectrum shows it running loop.tap.
TEST_F(ScreenSave, TheProgramIsLoadedUnderTheTapesName) {
  if (NoSpectrum()) GTEST_SKIP() << "no Spectrum ROM here";
  t.window.Click("Check3");
  t.window.Type("Text3", "10 PLOT 10,10: DRAW 100,50");
  const std::vector<ui::Rgb> unsaved = t.Screen().Pixels();
  ui::headless::HeadlessWindow& dialog = Open();
  for (const char* tick : {"Check1", "CheckSaveScreen"}) {
    if (dialog.Get<ui::CheckBox>(tick).Value() == 0) dialog.Click(tick);
  }
  dialog.Type("Text1", "loop");
  dialog.Click("Command1");
  ASSERT_TRUE(Messages().empty());
  const std::optional<ui::Image> screen =
      templates::ScreenFilePicture(ReadBytes(folder / "loop.scr"));
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->pixels, t.Screen().Pixels()) << "the view shows the tape's name too";
  EXPECT_NE(screen->pixels, unsaved) << "a drawing not saved yet loads as \"plumio\"";
  const auto zx_run = test_support::FindZxRun();
  if (!zx_run) GTEST_SKIP() << "zx-run is not here";
  const scenario::SpectrumResult spectrum =
      scenario::RunFileOnSpectrum(*zx_run, folder / "loop.tap");
  ASSERT_TRUE(spectrum.screenshot) << spectrum.report;
  const spectrum::testing::ScreenshotMismatch mismatch =
      spectrum::testing::CompareWithScreenshot(*screen, *spectrum.screenshot);
  EXPECT_TRUE(mismatch.Empty()) << mismatch.Describe();
}

// Another file of that name is replaced only after the question; one that
// cannot be written is reported, the listing is saved all the same, and the
// status line names only what was written.
TEST_F(ScreenSave, FollowsTheSavesRulesForReplacingAndFailing) {
  if (NoSpectrum()) GTEST_SKIP() << "no Spectrum ROM here";
  Draw();
  WriteBytes(folder / "prog.scr", "old");
  t.platform.QueueAnswer(ui::kNo);
  SaveWithScreen("prog");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(Messages()[0].text.find("prog.scr"), std::string::npos) << Messages()[0].text;
  EXPECT_EQ(folder.Names(), "prog.scr");
  EXPECT_EQ(ReadBytes(folder / "prog.scr"), "old");

  t.platform.QueueAnswer(ui::kYes);
  t.platform.Window("Formsave").Click("Command1");
  EXPECT_EQ(ReadBytes(folder / "prog.scr").size(), 6912u);
  // The drawing's own files, saved again, are not asked about.
  SaveWithScreen("prog");
  EXPECT_EQ(Messages().size(), 2u);

  fs::create_directory(folder.Path() / "other.scr");
  SaveWithScreen("other");
  ASSERT_EQ(Messages().size(), 3u);
  EXPECT_NE(Messages()[2].text.find("No se ha podido escribir la pantalla en el archivo:\r\r  " +
                                    folder / "other.scr"),
            std::string::npos)
      << Messages()[2].text;
  EXPECT_TRUE(fs::is_directory(folder / "other.scr"));
  EXPECT_TRUE(fs::is_regular_file(folder / "other.asc"));
  EXPECT_EQ(t.Caption("LabelStatusMessage").rfind("Guardado other.asc (", 0), 0u)
      << t.Caption("LabelStatusMessage");
}

TEST_F(ScreenSave, WithASpectrumTheTickIsOffered) {
  if (NoSpectrum()) GTEST_SKIP() << "no Spectrum ROM here";
  auto& tick = Open().Get<ui::CheckBox>("CheckSaveScreen");
  EXPECT_TRUE(tick.Enabled());
  EXPECT_EQ(tick.ToolTip(), kScreenTickTip);
  EXPECT_EQ(tick.Value(), 0);
}

}  // namespace
}  // namespace output
