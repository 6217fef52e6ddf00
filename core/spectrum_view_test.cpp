// The Spectrum view in the window: what the embedded Spectrum shows once it
// ran the listing, its report, the sprays it draws, and when the view applies.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "colours/colour_buttons.h"
#include "converter/command.h"
#include "core/embedded_spectrum.h"
#include "core/test_editor.h"
#include "files/listing_file.h"
#include "scenario/spectrum_run.h"
#include "spectrum/display.h"
#include "spectrum/screenshot_match.h"
#include "spectrum/test_roms.h"
#include "test_support/child_process.h"
#include "test_support/zx_run.h"
#include "texts/scoped_language.h"

namespace core {
namespace {

constexpr ui::Rgb kBrightWhite{255, 255, 255};
constexpr ui::Rgb kBrightRed{255, 0, 0};

struct SpectrumView : ::testing::Test {
  void SetUp() override {
    const std::optional<std::string> rom = spectrum::testing::RomPath("original");
    if (!rom) GTEST_SKIP() << "no original 48K ROM here";
    ASSERT_EQ(t.UseSpectrum(*rom), "");
  }
  void Stroke(const char* mode, int x1, int y1, int x2, int y2) {
    t.window.Click(mode);
    t.window.MouseDown(x1, y1);
    t.window.MouseUp(x2, y2);
  }
  std::string Report() { return t.Caption("LabelSpectrumReport"); }

  TestEditor t;
};

// A LINE, a second LINE in INK 2 across its cells and a CIRCLE in INK 3: the
// paper is bright, as BRIGHT 1 makes every cell, and the first line's pixels
// that share cells with the red one turn red.
TEST_F(SpectrumView, ShowsTheSpectrumsColoursBrightPaperAndTheClash) {
  EXPECT_EQ(t.Screen().Pixel(200, 150), kBrightWhite) << "the editor's picture until generating";
  EXPECT_FALSE(t.Check("CheckSpectrumView").Enabled());
  t.window.Click("Check3");
  EXPECT_TRUE(t.Check("CheckSpectrumView").Enabled());
  Stroke("Option10", 10, 40, 110, 40);  // black, along y 40
  t.window.Click("Command10");          // INK 2
  Stroke("Option10", 60, 20, 60, 60);   // red, down across it
  t.window.Click("Command11");          // INK 3
  Stroke("Option3", 180, 100, 200, 100);
  EXPECT_EQ(t.Screen().Pixel(200, 150), kBrightWhite);
  EXPECT_EQ(t.Screen().Pixel(20, 40), (ui::Rgb{0, 0, 0})) << "a cell of its own";
  EXPECT_EQ(t.Screen().Pixel(57, 40), kBrightRed) << "the red line's cell";
  EXPECT_EQ(Report().rfind("Spectrum: 0 OK", 0), 0u) << Report();
  // Unticked, the editor's own picture with its colour per pixel.
  t.window.Click("CheckSpectrumView");
  EXPECT_EQ(t.Screen().Pixel(57, 40), (ui::Rgb{0, 0, 0}));
  EXPECT_EQ(t.Screen().Pixel(200, 150), kBrightWhite) << "the paper as bright as the Spectrum's";
}

// A header in FLASH 1: every cell of the Spectrum flashes, a line keeps
// its cells' FLASH, the view shows both phases from the screen's timer,
// and the display file keeps the FLASH bit.
TEST_F(SpectrumView, FlashingCellsShowBothPhases) {
  t.window.Click(colours::kFlashBox);
  t.window.Click("Check3");
  Stroke("Option10", 10, 40, 20, 40);  // LINE across cells (1,5) and (2,5)
  ASSERT_TRUE(t.editor.Spectrum().SpectrumViewShown()) << t.Box("Text3").Text();
  const SpectrumShown& shown = t.editor.Spectrum().RunSpectrum();
  EXPECT_EQ(shown.display[6144 + 5 * 32 + 1], 0x80 | 0x40 | 7 << 3) << "FLASH 1, BRIGHT 1, PAPER 7";
  EXPECT_TRUE(t.window.Get<ui::Timer>("TimerFlash").Enabled());
  EXPECT_EQ(t.Screen().Pixel(12, 40), (ui::Rgb{0, 0, 0}));
  EXPECT_EQ(t.Screen().Pixel(12, 42), kBrightWhite);
  t.window.FireTimer("TimerFlash", 1);
  EXPECT_EQ(t.Screen().Pixel(12, 40), kBrightWhite) << "the second phase: ink in the paper";
  EXPECT_EQ(t.Screen().Pixel(12, 42), (ui::Rgb{0, 0, 0}));
  // The editor's own view in the same phase.
  t.window.Click("CheckSpectrumView");
  EXPECT_EQ(t.Screen().Pixel(12, 40), kBrightWhite);
  EXPECT_EQ(t.Screen().Pixel(12, 42), (ui::Rgb{0, 0, 0}));
  t.window.FireTimer("TimerFlash", 1);
  EXPECT_EQ(t.Screen().Pixel(12, 40), (ui::Rgb{0, 0, 0}));
}

// The spray's dots on the editor's picture are the Spectrum's own: its RND.
TEST_F(SpectrumView, ASprayPaintsTheDotsTheSpectrumDraws) {
  t.window.Click("Check3");
  Stroke("Option14", 100, 80, 100, 80);
  Stroke("Option14", 30, 30, 30, 30);
  const SpectrumShown& run = t.editor.Spectrum().RunSpectrum();
  int dots = 0;
  for (int y = 0; y < model::Canvas::kHeight; ++y) {
    for (int x = 0; x < model::Canvas::kWidth; ++x) {
      ASSERT_EQ(t.editor.Document().canvas.Ink(x, y), DisplayInk(run.display, x, y))
          << x << "," << y;
      dots += DisplayInk(run.display, x, y);
    }
  }
  EXPECT_GT(dots, 5);
  EXPECT_EQ(run.report, "9 STOP statement, 8999:1");
}

// An error is red and names its line; a program that waits for ever stops
// at its budget; undo goes back to what the Spectrum showed before.
TEST_F(SpectrumView, ReportsErrorsAndProgramsThatDoNotEnd) {
  t.window.Click("Check3");
  Stroke("Option10", 10, 10, 20, 20);
  const std::vector<ui::Rgb> drawn = t.Screen().Pixels();
  const std::string listing = t.Box("Text3").Text();
  t.window.Type("Text3", listing + "\r\n100 PLOT 300,0");
  EXPECT_NE(Report().find("B Integer out of range, 100:1"), std::string::npos) << Report();
  EXPECT_EQ(t.window.Get<ui::Label>("LabelSpectrumReport").ForeColour(), (ui::Rgb{192, 0, 0}));
  t.window.Click("LabelSpectrumReport");
  EXPECT_EQ(t.Box("Text3").SelectionLength(), std::string("100 PLOT 300,0").size());
  t.window.Type("Text3", listing + "\r\n100 PAUSE 0");
  EXPECT_NE(Report().find("Programa detenido tras"), std::string::npos) << Report();
  t.window.Click("CommandUndo");
  t.window.Click("CommandUndo");
  EXPECT_EQ(t.Screen().Pixels(), drawn);
  EXPECT_EQ(Report().rfind("Spectrum: 0 OK", 0), 0u) << Report();
}

// The ROM waiting for a key where the program asked for none, and a reset,
// are said as such, in red as no normal end; the wait names its line.
TEST_F(SpectrumView, KeyWaitsAndResetsAreNotReportedAsOk) {
  t.window.Click("Check3");
  Stroke("Option10", 10, 10, 20, 20);
  const std::string listing = t.Box("Text3").Text();
  const struct {
    std::string line, report;
  } cases[] = {
      {"100 FOR i=1 TO 100: PRINT i: NEXT i", "Spectrum: Espera una tecla: scroll? · "},
      {"100 SAVE \"x\"", "Spectrum: Espera una tecla: Start tape, then press any key. · "},
      {"100 LIST: LIST: LIST: LIST: LIST: LIST: LIST: LIST",
       "Spectrum: Espera una tecla: scroll? · "},
      {"100 NEW", "Spectrum: El Spectrum se ha reiniciado · "},
      {"100 RANDOMIZE USR 0", "Spectrum: El Spectrum se ha reiniciado · "},
  };
  for (const auto& c : cases) {
    t.window.Type("Text3", listing + "\r\n" + c.line);
    EXPECT_EQ(Report().rfind(c.report, 0), 0u) << Report();
    EXPECT_EQ(t.window.Get<ui::Label>("LabelSpectrumReport").ForeColour(), (ui::Rgb{192, 0, 0}))
        << c.line;
  }
  t.window.Type("Text3", listing + "\r\n100 SAVE \"x\"");
  t.window.Click("LabelSpectrumReport");
  EXPECT_EQ(t.Box("Text3").SelectionLength(), std::string("100 SAVE \"x\"").size());
}

// A program that walks its lines and moves PROG to the STOP before the
// subroutines: a LINE drawn after it shows what the whole program shows,
// line 10's diagonal kept, as a Spectrum shows it.
TEST_F(SpectrumView, AStrokeAfterAProgramThatMovesProgShowsTheWholeRun) {
  t.window.Click("Check3");
  t.window.Type("Text3",
                "10 OVER 1: PLOT 0,0: DRAW 200,150: LET p=PEEK 23635+256*PEEK 23636\r\n"
                "11 IF PEEK p*256+PEEK (p+1)<8999 THEN LET p=p+4+PEEK (p+2)+256*PEEK (p+3): "
                "GO TO 11\r\n13 POKE 23635,p-256*INT (p/256): POKE 23636,INT (p/256)");
  t.window.Type("Text4", "9000 RETURN");
  Stroke("Option10", 20, 30, 120, 30);
  const SpectrumShown shown = t.editor.Spectrum().RunSpectrum();
  std::string error;
  const std::unique_ptr<EmbeddedSpectrum> fresh =
      EmbeddedSpectrum::StartOn(*spectrum::testing::RomPath("original"), error);
  ASSERT_NE(fresh, nullptr) << error;
  const std::optional<SpectrumShown> whole =
      fresh->Run(t.editor.WholeProgramText(), t.editor.Spectrum().SpectrumTapeName(), {});
  ASSERT_TRUE(whole);
  EXPECT_EQ(shown.report, whole->report);
  EXPECT_TRUE(shown.display == whole->display) << "the view differs from the whole run";
  EXPECT_TRUE(DisplayInk(shown.display, 100, 175 - 75)) << "line 10's diagonal";
  EXPECT_TRUE(DisplayInk(shown.display, 70, 30)) << "the LINE";
  // The Spectrum's own view of the same tape.
  const auto zx_run = test_support::FindZxRun();
  if (!zx_run) GTEST_SKIP() << "zx-run is not here";
  const converter::Conversion tape =
      converter::ConvertListing(output::ListingFileBytes(t.editor.WholeProgramText()),
                                t.editor.Spectrum().SpectrumTapeName());
  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     ("plumio-prog-" + std::to_string(::getpid()) + ".tap");
  std::ofstream(file, std::ios::binary) << tape.tape;
  const scenario::SpectrumResult spectrum = scenario::RunFileOnSpectrum(*zx_run, file.string());
  std::filesystem::remove(file);
  ASSERT_TRUE(spectrum.screenshot) << spectrum.report;
  EXPECT_EQ(spectrum.report, shown.report);
  const spectrum::testing::ScreenshotMismatch mismatch = spectrum::testing::CompareWithScreenshot(
      spectrum::DisplayImage(shown.display), *spectrum.screenshot);
  EXPECT_TRUE(mismatch.Empty()) << mismatch.Describe();
}

// Without $PLUMIO_ROM for the test's length, so that the ROM a test names
// is the one that boots.
class NoRomVariable {
 public:
  NoRomVariable() {
    if (const char* value = std::getenv("PLUMIO_ROM")) kept_ = value;
    ::unsetenv("PLUMIO_ROM");
  }
  ~NoRomVariable() {
    if (kept_) ::setenv("PLUMIO_ROM", kept_->c_str(), 1);
  }
  NoRomVariable(const NoRomVariable&) = delete;
  NoRomVariable& operator=(const NoRomVariable&) = delete;

 private:
  std::optional<std::string> kept_;
};

constexpr texts::Language kLanguages[] = {texts::Language::kSpanish, texts::Language::kEnglish};

// Why a ROM file cannot be used, naming it, in either language; the
// window's Spectrum line shows it.
TEST(RomTexts, AFileThatCannotBeUsedIsNamedInEitherLanguage) {
  namespace fs = std::filesystem;
  const NoRomVariable no_variable;
  const fs::path folder =
      fs::temp_directory_path() / ("plumio-rom-texts-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const std::string missing = (folder / "missing.rom").string();
  const std::string short_rom = (folder / "short.rom").string();
  const std::string junk = (folder / "junk.rom").string();
  const std::string fifo = (folder / "pipe.rom").string();
  const std::string loop = (folder / "loop.rom").string();
  std::ofstream(short_rom, std::ios::binary) << std::string(10, '\0');
  std::ofstream(junk, std::ios::binary) << std::string(spectrum::kRomBytes, '\xFF');
  ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
  fs::create_symlink("loop.rom", loop);
  const struct {
    spectrum::BootResult boot;
    std::string spanish, english;
  } cases[] = {
      {spectrum::Spectrum::Boot(missing),
       "No se puede leer la ROM " + missing + ": el archivo no existe",
       "Cannot read the ROM " + missing + ": the file does not exist"},
      {spectrum::Spectrum::Boot(loop),
       "No se puede leer la ROM " + loop + ": sus enlaces simbólicos forman un bucle",
       "Cannot read the ROM " + loop + ": its symbolic links go round in a loop"},
      {spectrum::Spectrum::Boot(folder.string()),
       "No se puede leer la ROM " + folder.string() + ": es una carpeta",
       "Cannot read the ROM " + folder.string() + ": it is a folder"},
      {spectrum::Spectrum::Boot(fifo),
       "No se puede leer la ROM " + fifo +
           ": es una tubería con nombre (FIFO), no un archivo normal",
       "Cannot read the ROM " + fifo + ": it is a named pipe (FIFO), not a regular file"},
      {spectrum::Spectrum::Boot("/dev/zero"),
       "No se puede leer la ROM /dev/zero: es un dispositivo, no un archivo normal",
       "Cannot read the ROM /dev/zero: it is a device, not a regular file"},
      {spectrum::Spectrum::Boot(short_rom),
       "La ROM " + short_rom + " tiene 10 bytes; una ROM de 48K tiene 16384",
       "The ROM " + short_rom + " has 10 bytes; a 48K ROM has 16384"},
      {spectrum::Spectrum::Boot(spectrum::LoadRom(junk).rom, {spectrum::SecondsToTStates(2)}),
       "La ROM " + junk + " no arranca el BASIC de un Spectrum 48K",
       "The ROM " + junk + " does not start the BASIC of a 48K Spectrum"},
  };
  for (const texts::Language language : kLanguages) {
    const texts::ScopedLanguage in(language);
    for (const auto& c : cases) {
      ASSERT_EQ(c.boot.spectrum, nullptr);
      EXPECT_EQ(RomFailureText(c.boot.failure),
                language == texts::Language::kSpanish ? c.spanish : c.english);
    }
    std::string error;
    EXPECT_EQ(EmbeddedSpectrum::Start(error, short_rom), nullptr);
    TestEditor t;
    t.editor.Spectrum().SetSpectrumUnavailable(error);
    EXPECT_EQ(t.Caption("LabelSpectrumReport"),
              language == texts::Language::kSpanish
                  ? "Spectrum: La ROM " + short_rom + " tiene 10 bytes; una ROM de 48K tiene 16384"
                  : "Spectrum: The ROM " + short_rom + " has 10 bytes; a 48K ROM has 16384");
  }
  fs::remove_all(folder);
}

// A ROM chosen in the setting or in PLUMIO_ROM that cannot be used never
// stops the start: the usual ROM runs, and the status line says why the
// chosen one does not, naming it and where it was chosen, also once a
// listing opened at the start. Each start runs in a child, which
// a pipe that is waited for, or /dev/zero read on and on, would not end.
TEST(StartUp, ABadRomChoiceGivesWayToTheUsualRomAndSaysWhy) {
  namespace fs = std::filesystem;
  const std::optional<std::string> usual = spectrum::testing::OpenSeRomPath();
  if (!usual) GTEST_SKIP() << "no OpenSE BASIC here";
  const NoRomVariable no_variable;
  const fs::path folder =
      fs::temp_directory_path() / ("plumio-start-up-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const std::string fifo = (folder / "pipe.rom").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
  const std::string listing = (folder / "casa.asc").string();
  std::ofstream(listing, std::ios::binary) << "10 PLOT 1,1\r\n";
  const std::string device =
      "No se puede leer la ROM /dev/zero: es un dispositivo, no un archivo normal";
  const struct {
    const char* variable;  // PLUMIO_ROM, or nothing
    std::string setting;   // spectrum/rom, or nothing
    std::string listing;   // opened at the start
    std::string status, spectrum;
  } cases[] = {
      {nullptr, "/dev/zero", "",
       device + " (elegida en spectrum/rom); el Spectrum usa OpenSE BASIC",
       "Spectrum: OpenSE BASIC"},
      {"/dev/zero", *usual, "", device + " (elegida en PLUMIO_ROM); el Spectrum usa OpenSE BASIC",
       "Spectrum: OpenSE BASIC"},
      {fifo.c_str(), "", listing,
       "No se puede leer la ROM " + fifo +
           ": es una tubería con nombre (FIFO), no un archivo normal (elegida en PLUMIO_ROM); el "
           "Spectrum usa OpenSE BASIC",
       "Spectrum: 0 OK, 10:1 · OpenSE BASIC"},
      {nullptr, *usual, "", "", "Spectrum: OpenSE BASIC"},
      {nullptr, "", "", "", "Spectrum: OpenSE BASIC"},
  };
  for (const auto& c : cases) {
    const test_support::ChildRun run = test_support::RunWithin(20, [&](std::string& text) {
      if (c.variable != nullptr) ::setenv("PLUMIO_ROM", c.variable, 1);
      TestEditor t;
      if (!c.setting.empty()) t.platform.SetSetting(Tramolux::kRomSetting, c.setting);
      t.editor.StartUp(c.listing, SpectrumWaits::kForEveryRun, *usual);
      text = t.Caption("LabelStatusMessage") + "|" + t.Caption("LabelSpectrumReport");
      return t.editor.Spectrum().HasSpectrum() ? 1 : 0;
    });
    ASSERT_EQ(run.failure, "") << c.setting;
    EXPECT_EQ(run.status, 1) << c.setting;
    EXPECT_EQ(run.text, c.status + "|" + c.spectrum);
  }
  // Neither the chosen ROM nor the usual one: the editor starts without a
  // Spectrum, and its line says why for both.
  TestEditor t;
  t.platform.SetSetting(Tramolux::kRomSetting, "/dev/zero");
  t.editor.StartUp("", SpectrumWaits::kForEveryRun, fifo);
  EXPECT_FALSE(t.editor.Spectrum().HasSpectrum());
  EXPECT_EQ(t.Caption("LabelSpectrumReport"),
            "Spectrum: " + device + "; No se puede leer la ROM " + fifo +
                ": es una tubería con nombre (FIFO), no un archivo normal");
  fs::remove_all(folder);
}

TEST(RomTexts, TheRomInUseIsNamedInEitherLanguage) {
  const struct {
    spectrum::RomKind kind;
    const char* spanish;
    const char* english;
  } cases[] = {
      {spectrum::RomKind::kOriginal, "ROM original 48K", "original 48K ROM"},
      {spectrum::RomKind::kOpenSe, "OpenSE BASIC", "OpenSE BASIC"},
      {spectrum::RomKind::kOther, "ROM mine.rom", "ROM mine.rom"},
  };
  for (const texts::Language language : kLanguages) {
    const texts::ScopedLanguage in(language);
    for (const auto& c : cases) {
      spectrum::Rom rom;
      rom.path = "/roms/mine.rom";
      rom.kind = c.kind;
      EXPECT_EQ(ShownRomName(rom), language == texts::Language::kSpanish ? c.spanish : c.english);
    }
  }
}

// The Spectrum's line in either language: the ROM alone until code is
// generated, then the report as the ROM writes it, or the editor's own word
// on a listing it cannot convert or a program it stopped.
TEST(SpectrumStatusLine, IsWholeInEitherLanguageWithTheRomsOwnReport) {
  const std::optional<std::string> rom = spectrum::testing::OpenSeRomPath();
  if (!rom) GTEST_SKIP() << "no OpenSE BASIC here";
  const NoRomVariable no_variable;
  for (const texts::Language language : kLanguages) {
    const bool english = language == texts::Language::kEnglish;
    const texts::ScopedLanguage in(language);
    TestEditor t;
    std::string error;
    std::unique_ptr<EmbeddedSpectrum> spectrum = EmbeddedSpectrum::Start(error, *rom);
    ASSERT_NE(spectrum, nullptr) << error;
    t.editor.Spectrum().SetSpectrum(std::move(spectrum));
    EXPECT_EQ(t.Caption("LabelSpectrumReport"), "Spectrum: OpenSE BASIC");
    t.window.Click("Check3");
    t.window.Type("Text3", "10 PRINT 1");
    EXPECT_EQ(t.Caption("LabelSpectrumReport"), "Spectrum: 0 OK, 10:1 · OpenSE BASIC");
    t.window.Type("Text3", "10 PRINT 1\r\n20 PRINT BIN 11111111111111111");
    EXPECT_EQ(t.Caption("LabelSpectrumReport"),
              english ? "Spectrum: the program cannot be converted: line 20 · OpenSE BASIC"
                      : "Spectrum: el programa no se puede convertir: línea 20 · OpenSE BASIC");
    t.window.Type("Text3", "10 PAUSE 0");
    EXPECT_EQ(t.Caption("LabelSpectrumReport"),
              english ? "Spectrum: Program stopped after 600 s of Spectrum time · OpenSE BASIC"
                      : "Spectrum: Programa detenido tras 600 s de Spectrum · OpenSE BASIC");
    t.window.Type("Text3", "10 NEW");
    EXPECT_EQ(t.Caption("LabelSpectrumReport"),
              english ? "Spectrum: The Spectrum has reset · OpenSE BASIC"
                      : "Spectrum: El Spectrum se ha reiniciado · OpenSE BASIC");
    t.window.Type("Text3", "10 SAVE \"x\"");
    EXPECT_EQ(
        t.Caption("LabelSpectrumReport")
            .rfind(english ? "Spectrum: Waiting for a key: " : "Spectrum: Espera una tecla: ", 0),
        0u)
        << t.Caption("LabelSpectrumReport");
  }
}

}  // namespace
}  // namespace core
