// The colour panel on an emulated Spectrum: a program header and colour
// changes as the editor writes them run to report OK, and leave the whole
// screen in the PAPER, and its BRIGHT, that the editor showed last; the
// editor's own picture is the Spectrum's, BRIGHT included; a BORDER click
// shows on the Spectrum at once; a hand edit of the colours gives the panel
// the colours the program leaves.
#include <string>

#include "colours/colour_buttons.h"
#include "colours/palette.h"
#include "core/test_editor.h"
#include "scenario/fidelity.h"
#include "spectrum/display.h"
#include "spectrum/screenshot_match.h"
#include "spectrum/test_roms.h"

namespace colours {
namespace {

class ColourPanelOnASpectrum : public scenario::SpectrumFidelityTest {};

TEST_F(ColourPanelOnASpectrum, RunsToOkInThePaperShownLast) {
  scenario::SpectrumRun run;
  run.paper = 5;   // the last PAPER button, Command6
  run.bright = 0;  // the PAPER row's BRIGHT box turned it off before its attribute line
  run.draws = false;
  ExpectSpectrumSetsTheEditorsInk("colour_panel", run);
}

// The header writes BRIGHT once, so the whole screen takes the BRIGHT the
// editor paints its paper in: the editor's own picture, a LINE on yellow
// paper, is zx-run's screenshot pixel for pixel. BRIGHT turned off from the
// INK row repaints nothing until the header's CLS, which repaints both.
TEST_F(ColourPanelOnASpectrum, TheEditorsPictureIsTheSpectrumsBrightIncluded) {
  const struct {
    const char* bright_box;  // clicked once before the header: BRIGHT off
    int bright;
  } cases[] = {{"", 1}, {"Check2", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bright);
    core::TestEditor t;
    t.window.Click("Command17");  // PAPER 6
    if (*c.bright_box != '\0') t.window.Click(c.bright_box);
    t.window.Click("Check3");
    t.window.Click("Option10");
    t.window.MouseDown(20, 30);
    t.window.MouseUp(200, 120);
    const std::string listing = t.Box("Text3").Text();
    EXPECT_NE(
        listing.find("PAPER 6: BORDER 1: INK 0: BRIGHT " + std::to_string(c.bright) + ": CLS"),
        std::string::npos)
        << listing;
    scenario::Replayed drawn;
    drawn.listing = listing;
    const scenario::SpectrumResult zx_run = RunOnZxRun(scenario::ProgramOf(drawn), 6, c.bright);
    if (!zx_run.ran || !zx_run.screenshot) return;
    EXPECT_EQ(zx_run.report.rfind("0 OK", 0), 0u) << zx_run.report;
    ui::Image shown;
    shown.width = ui::Screen::kWidth;
    shown.height = ui::Screen::kHeight;
    shown.pixels = t.Screen().Pixels();
    const spectrum::testing::ScreenshotMismatch mismatch =
        spectrum::testing::CompareWithScreenshot(shown, *zx_run.screenshot);
    EXPECT_TRUE(mismatch.Empty()) << "the editor's picture differs from zx-run's in "
                                  << mismatch.Describe();
  }
}

// FLASH: a header in FLASH 1 makes every cell flash on the Spectrum, the
// lines keep their cells' FLASH, and an INK line in FLASH 0 after it
// leaves them flashing. zx-run's screenshot shows one of the two phases
// (whichever its frame falls on): the editor's own picture and the display
// file it saves as a .scr, each in one of their phases, are that screenshot;
// every cell's attribute in the .scr has FLASH, as every cell of the
// editor's picture has.
TEST_F(ColourPanelOnASpectrum, FlashingCellsAreTheSpectrumsInEitherPhase) {
  core::TestEditor t;
  ASSERT_EQ(t.UseSpectrum(rom_), "");
  t.window.Click("Command17");  // PAPER 6
  t.window.Click(kFlashBox);
  t.window.Click("Check3");
  t.window.Click("Option10");
  t.window.MouseDown(20, 30);
  t.window.MouseUp(200, 30);
  t.window.Click(kFlashBox);
  t.window.Click("Command10");  // INK 2, FLASH 0
  t.window.MouseDown(20, 100);
  t.window.MouseUp(200, 100);
  const std::string listing = t.Box("Text3").Text();
  ASSERT_NE(listing.find("PAPER 6: BORDER 1: INK 0: BRIGHT 1: FLASH 1: CLS"), std::string::npos)
      << listing;
  ASSERT_NE(listing.find("BRIGHT 1: FLASH 0: INK 2: PAPER 6"), std::string::npos) << listing;

  const std::array<std::uint8_t, 6912> screen_file =
      t.editor.Spectrum().SpectrumScreenFile("dibujo.bas");
  const model::Canvas& canvas = t.editor.Document().canvas;
  for (int cell = 0; cell < 32 * 22; ++cell) {
    const std::uint8_t attribute = screen_file[static_cast<std::size_t>(6144 + cell)];
    ASSERT_EQ(attribute & 0x80, 0x80) << "cell " << cell;
    ASSERT_TRUE(canvas.TileFlash({cell % 32, cell / 32})) << "cell " << cell;
  }
  EXPECT_EQ(screen_file[6144 + 12 * 32 + 10], 0x80 | 0x40 | 6 << 3 | 2) << "the red line's cell";

  scenario::Replayed drawn;
  drawn.listing = listing;
  const scenario::SpectrumResult zx_run = RunOnZxRun(scenario::ProgramOf(drawn), 6, 1);
  if (!zx_run.ran || !zx_run.screenshot) return;
  EXPECT_EQ(zx_run.report.rfind("0 OK", 0), 0u) << zx_run.report;
  const auto matches = [&zx_run](const ui::Image& image) {
    return spectrum::testing::CompareWithScreenshot(image, *zx_run.screenshot).Empty();
  };
  const auto screen = [&t] {
    return ui::Image{ui::Screen::kWidth, ui::Screen::kHeight, t.Screen().Pixels()};
  };
  t.window.Click("CheckSpectrumView");  // the editor's own picture
  const ui::Image first = screen();
  t.window.FireTimer("TimerFlash", 1);
  const ui::Image second = screen();
  EXPECT_NE(first.pixels, second.pixels);
  EXPECT_TRUE(matches(first) || matches(second)) << "the editor's picture";
  // The lower two rows of the .scr hold the ROM's report, cleared; only
  // the drawing area is compared.
  const std::span<const std::uint8_t, 6912> file(screen_file);
  for (const bool phase : {false, true}) {
    ui::Image image = spectrum::DisplayImage(file, phase);
    image.height = ui::Screen::kHeight;
    image.pixels.resize(std::size_t{ui::Screen::kWidth} * ui::Screen::kHeight);
    EXPECT_EQ(matches(image), matches(phase ? second : first)) << "the .scr, phase " << phase;
  }
}

// The editor with the embedded Spectrum on the original ROM, its program
// run after every change as the window runs it.
struct WithTheSpectrum : ::testing::Test {
  void SetUp() override {
    const std::optional<std::string> rom = spectrum::testing::RomPath("original");
    if (!rom) GTEST_SKIP() << "no original 48K ROM here";
    ASSERT_EQ(t.UseSpectrum(*rom), "");
    t.window.Click("Check3");
  }
  std::string Status() {
    std::string status;
    for (const char* label : {"Label16", "Label26", "Label17", "Label19", "Label18"}) {
      status += t.Caption(label) + "|";
    }
    return status;
  }
  ui::Rgb Border() { return t.window.Get<ui::Shape>("Shape1").FillColour(); }

  core::TestEditor t;
};

// BORDER, then INK: the border line is written at once, so the Spectrum's
// border is the one the editor shows, in either view.
TEST_F(WithTheSpectrum, ABorderClickShowsOnBothViews) {
  t.window.Click("Command21");  // BORDER 4
  t.window.Click("Command10");  // INK 2
  const std::string listing = t.Box("Text3").Text();
  EXPECT_NE(listing.find("\r\n14 BORDER 4\r\n"), std::string::npos) << listing;
  ASSERT_TRUE(t.editor.Spectrum().LastSpectrumRun());
  EXPECT_EQ(t.editor.Spectrum().LastSpectrumRun()->border, 4);
  EXPECT_EQ(t.editor.Spectrum().LastSpectrumRun()->report.rfind("0 OK", 0), 0u);
  const ui::Rgb green = DisplayPalette(SpectrumToPalette(4));
  ASSERT_EQ(t.Check("CheckSpectrumView").Value(), 1);
  EXPECT_EQ(Border(), green) << "the Spectrum view";
  t.window.Click("CheckSpectrumView");
  EXPECT_EQ(Border(), green) << "the editor's own view";
}

// `12 PAPER 7` edited by hand: the panel, the status line and the marked
// swatches take the colours the program leaves, and the next INK line
// writes that PAPER; undo and redo take the colours with the typing. An
// edit whose program stops with an error leaves the panel as it was.
TEST_F(WithTheSpectrum, AHandEditOfTheColoursIsFollowed) {
  const std::string header = t.Box("Text3").Text();
  const std::string from = "12 PAPER 7: BORDER 1: INK 0: BRIGHT 1: CLS";
  ASSERT_NE(header.find(from), std::string::npos) << header;
  std::string edited = header;
  edited.replace(header.find(from), from.size(), "12 PAPER 5: BORDER 2: INK 3: BRIGHT 0: CLS");
  t.TypeListing("Text3", edited);
  EXPECT_EQ(Status(), " 5| 0| 2| 3|0|");
  EXPECT_EQ(t.editor.DocumentInPlace().attributes.PaperColour, 5);
  EXPECT_EQ(t.editor.DocumentInPlace().attributes.PaperPalette, SpectrumToPalette(5));
  EXPECT_EQ(t.Check("Check1").Value(), 0);
  EXPECT_EQ(t.Check("Check2").Value(), 0);
  for (const char* swatch : {kPaperRow.buttons[5], kBorderRow.buttons[2], kInkRow.buttons[3]}) {
    EXPECT_TRUE(t.window.Get<ui::CommandButton>(swatch).Marked()) << swatch;
  }
  t.window.Click("Command14");  // INK 7
  EXPECT_EQ(t.Box("Text3").Text(), edited + "\r\n16 BRIGHT 0: INK 7: PAPER 5");

  t.window.Click("CommandUndo");  // the INK line
  EXPECT_EQ(Status(), " 5| 0| 2| 3|0|");
  t.window.Click("CommandUndo");  // the typing
  EXPECT_EQ(t.Box("Text3").Text(), header);
  EXPECT_EQ(Status(), " 7| 1| 1| 0|1|");
  t.window.Click("CommandRedo");
  EXPECT_EQ(Status(), " 5| 0| 2| 3|0|");

  t.TypeListing("Text3", edited + "\r\n20 PAPER 3: BORDER 9");
  EXPECT_NE(t.Caption("LabelSpectrumReport").find("Invalid colour"), std::string::npos)
      << t.Caption("LabelSpectrumReport");
  EXPECT_EQ(Status(), " 5| 0| 2| 3|0|") << "not the PAPER 3 of a program that stopped";
}

}  // namespace
}  // namespace colours
