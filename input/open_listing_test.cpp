// Opening a saved listing in the window: the round trip through a save, the
// state the editor goes on from, the picker, bad files, undo and the title.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "colours/palette.h"
#include "core/embedded_spectrum.h"
#include "core/test_editor.h"
#include "files/listing_reading.h"
#include "input/formopenlisting.h"
#include "output/test_folder.h"
#include "spectrum/test_roms.h"
#include "test_support/child_process.h"
#include "test_support/unprivileged.h"
#include "texts/scoped_language.h"

namespace input {
namespace {

using output::testing::ReadBytes;
using output::testing::TestFolder;
using output::testing::WriteBytes;

struct OpenListing : ::testing::Test {
  void Stroke(const char* mode, int x1, int y1, int x2, int y2) {
    t.window.Click(mode);
    t.window.MouseDown(x1, y1);
    t.window.MouseUp(x2, y2);
  }
  void SaveAs(const std::string& name) {
    t.window.Click("Command27");
    auto& dialog = t.platform.Window("Formsave");
    dialog.Select("Dir1", folder.Path().string());
    dialog.Type("Text1", name);
    dialog.Click("Command1");
  }
  void Reset() {
    t.platform.QueueAnswer(ui::kOk);
    t.window.Click("Command30");
  }
  std::string Main() { return t.Box("Text3").Text(); }
  std::string Subroutines() { return t.Box("Text4").Text(); }
  std::size_t MessageCount() { return t.platform.Messages().size(); }

  core::TestEditor t;
  TestFolder folder;
};

struct OpenOnSpectrum : OpenListing {
  void SetUp() override {
    const std::optional<std::string> rom = spectrum::testing::RomPath("original");
    if (!rom) GTEST_SKIP() << "no original 48K ROM here";
    ASSERT_EQ(t.UseSpectrum(*rom), "");
  }
};

// Every mode, two INKs and the spray's subroutine: saved, reset, opened and
// saved again, the file is the same byte for byte, and the editor goes on
// from where the drawing was.
TEST_F(OpenOnSpectrum, ADrawingOfEveryModeComesBackAndGoesOn) {
  t.window.Click("Check3");
  Stroke("Option1", 10, 10, 10, 10);
  Stroke("Option10", 20, 20, 60, 30);
  Stroke("Option2", 70, 20, 90, 40);
  Stroke("Option2", 90, 40, 95, 60);
  t.window.Click("Command43");
  t.window.Click("Command10");  // INK 2
  Stroke("Option4", 100, 20, 140, 60);
  Stroke("Option5", 120, 40, 120, 40);
  Stroke("Option11", 30, 100, 30, 100);
  Stroke("Option3", 180, 100, 200, 100);
  Stroke("Option14", 60, 140, 60, 140);
  t.window.Click("Command12");  // INK 4
  SaveAs("casa");
  const std::string file = ReadBytes(folder / "casa.asc");
  const std::string main = Main(), subroutines = Subroutines();
  const model::Attributes colours = t.editor.Document().attributes;
  const double line_number = t.editor.DocumentInPlace().generator.LineNumber;
  const std::array<std::uint8_t, 6912> display = t.editor.Spectrum().RunSpectrum().display;
  ASSERT_NE(subroutines, "");

  Reset();
  ASSERT_TRUE(t.editor.OpenListing(folder / "casa.asc"));
  EXPECT_EQ(Main(), main);
  EXPECT_EQ(Subroutines(), subroutines);
  // The colours as they were.
  EXPECT_EQ(t.editor.DocumentInPlace().attributes.InkColour, colours.InkColour);
  EXPECT_EQ(t.editor.DocumentInPlace().attributes.Bright, colours.Bright);
  EXPECT_EQ(t.editor.DocumentInPlace().attributes.PaperColour, colours.PaperColour);
  EXPECT_EQ(t.editor.DocumentInPlace().attributes.BorderColour, colours.BorderColour);
  EXPECT_EQ(t.editor.DocumentInPlace().generator.LineNumber, line_number);
  EXPECT_TRUE(t.editor.DocumentInPlace().generator.SprayRoutineWritten);
  EXPECT_EQ(t.editor.DocumentInPlace().generator.SprayRoutineLine, 9000);
  EXPECT_EQ(t.Check("Check3").Value(), 1);
  EXPECT_EQ(t.editor.Spectrum().RunSpectrum().display, display);
  // The editor's picture takes the Spectrum's pixels in their cells' INK.
  t.window.Click("CheckSpectrumView");
  for (int y = 0; y < 176; ++y) {
    for (int x = 0; x < 256; ++x) {
      const int attribute = display[6144 + (y / 8) * 32 + x / 8];
      if (core::DisplayInk(display, x, y)) {
        ASSERT_EQ(
            t.Screen().Pixel(x, y),
            colours::ScreenColour(colours::SpectrumToPalette(attribute & 7), (attribute >> 6) & 1))
            << x << "," << y;
      }
    }
  }
  SaveAs("casa");
  EXPECT_EQ(ReadBytes(folder / "casa.asc"), file);

  // The next stroke is numbered after the last line, and a second spray
  // calls the same subroutine without writing it again.
  Stroke("Option10", 5, 170, 50, 170);
  EXPECT_EQ(
      Main().find("\r\n" + std::to_string(static_cast<int>(line_number)) + " PLOT 5,5: DRAW 45,0"),
      main.size())
      << Main().substr(main.size());
  Stroke("Option14", 200, 20, 200, 20);
  EXPECT_EQ(Subroutines(), subroutines);
  EXPECT_NE(Main().find("GOSUB 9000", Main().size() - 60), std::string::npos);
}

// A listing typed by hand: no STOP line, so all of it is the main listing,
// shown as the Spectrum draws it, in the colours it leaves.
TEST_F(OpenOnSpectrum, AHandWrittenListingShowsWhatTheSpectrumDraws) {
  WriteBytes(folder / "mano.ASC",
             "10 BORDER 2: PAPER 6: INK 1: CLS\n20 FOR i=0 TO 7: PLOT i*10,10: DRAW 0,50: NEXT "
             "i\n30 INK 3: CIRCLE 150,80,30\n");
  ASSERT_TRUE(t.editor.OpenListing(folder / "mano.ASC"));
  EXPECT_EQ(Subroutines(), "");
  EXPECT_EQ(t.editor.DocumentInPlace().attributes.InkColour, 3);
  EXPECT_EQ(t.editor.DocumentInPlace().attributes.PaperColour, 6);
  EXPECT_EQ(t.editor.DocumentInPlace().attributes.BorderColour, 2);
  EXPECT_EQ(t.editor.DocumentInPlace().generator.LineNumber,
            30 + t.editor.DocumentInPlace().generator.LineIncrement);
  const ui::Rgb magenta = colours::ScreenColour(colours::SpectrumToPalette(3), 0);
  EXPECT_EQ(t.Screen().Pixel(180, 176 - 1 - 80), magenta) << "the circle's right edge";
  t.window.Click("CheckSpectrumView");
  EXPECT_EQ(t.Screen().Pixel(180, 176 - 1 - 80), magenta);
  EXPECT_EQ(t.Screen().Pixel(20, 176 - 1 - 30),
            colours::ScreenColour(colours::SpectrumToPalette(1), 0));
}

// The cells a program leaves flashing flash in the opened picture, and the
// FLASH it leaves permanent is the panel's: the next INK line states
// FLASH 0 once the box is unticked.
TEST_F(OpenOnSpectrum, TheCellsAProgramLeavesFlashingFlash) {
  WriteBytes(folder / "flash.ASC",
             "10 PAPER 7: INK 0: CLS\n20 PRINT AT 2,3; FLASH 1;\"  \"\n30 FLASH 1\n");
  ASSERT_TRUE(t.editor.OpenListing(folder / "flash.ASC"));
  const model::Drawing& doc = t.editor.DocumentInPlace();
  EXPECT_EQ(doc.attributes.Flash, 1);
  EXPECT_EQ(t.Check("CheckFlash").Value(), 1);
  EXPECT_TRUE(doc.canvas.TileFlash({3, 2}));
  EXPECT_TRUE(doc.canvas.TileFlash({4, 2}));
  EXPECT_FALSE(doc.canvas.TileFlash({5, 2}));
  EXPECT_TRUE(t.window.Get<ui::Timer>("TimerFlash").Enabled());
  t.window.Click("CheckFlash");
  t.window.Click("Command9");  // INK 1
  EXPECT_NE(Main().find("BRIGHT 0: FLASH 0: INK 1: PAPER 7"), std::string::npos) << Main();
}

// A program without CLS leaves the tape's "Program: " line on the screen:
// the picture an open restores is the one of the tape the file makes, as
// the Spectrum view shows it.
TEST_F(OpenOnSpectrum, TheRestoredPictureCarriesTheOpenedTapesName) {
  WriteBytes(folder / "loop.asc", "10 PLOT 255,0\n");
  ASSERT_TRUE(t.editor.OpenListing(folder / "loop.asc"));
  const bool spectrum_view = t.window.Get<ui::CheckBox>("CheckSpectrumView").Value() == 1;
  const std::vector<ui::Rgb> first = t.Screen().Pixels();
  t.window.Click("CheckSpectrumView");
  ASSERT_NE(t.window.Get<ui::CheckBox>("CheckSpectrumView").Value() == 1, spectrum_view);
  EXPECT_EQ(t.Screen().Pixels(), first) << "the editor's picture is the Spectrum's";
}

// Without a Spectrum the colours are the last the listing sets.
TEST_F(OpenListing, WithoutASpectrumTheLastColourStatementsCount) {
  WriteBytes(folder / "a.asc", "10 BORDER 5: PAPER 1: INK 7: CLS\r\n20 INK 2: PLOT 1,1\r\n");
  ASSERT_TRUE(t.editor.OpenListing(folder / "a.asc"));
  EXPECT_EQ(t.editor.DocumentInPlace().attributes.InkColour, 2);
  EXPECT_EQ(t.editor.DocumentInPlace().attributes.PaperColour, 1);
  EXPECT_EQ(t.editor.DocumentInPlace().attributes.BorderColour, 5);
}

// A listing opened and saved again gives the same bytes: the file starts
// with its first line, and the code box shows it below its empty first line
// as a box always does. A file that an earlier save started with an empty
// line comes back the same and is saved from its first line.
TEST_F(OpenListing, SavingAnOpenedListingWritesTheSameBytes) {
  const std::string lines =
      "10 BORDER 5: CLS\r\n20 PLOT 1,1: DRAW 10,10\r\n8999 STOP\r\n9000 RETURN\r\n";
  for (const std::string& file : {lines, "\r\n" + lines}) {
    WriteBytes(folder / "a.asc", file);
    ASSERT_TRUE(t.editor.OpenListing(folder / "a.asc"));
    EXPECT_EQ(Main(), "\r\n10 BORDER 5: CLS\r\n20 PLOT 1,1: DRAW 10,10");
    EXPECT_EQ(Subroutines(), "\r\n9000 RETURN");
    SaveAs("a");
    EXPECT_EQ(ReadBytes(folder / "a.asc"), lines);
    EXPECT_EQ(MessageCount(), 0u);
  }
}

// A listing in zmakebas's form (a comment, escapes, a line continued on
// the next, a byte from 0x80 up) opens as it is written and saves back byte
// for byte; the next stroke is numbered after its last line, not after the
// rest of a continued one.
TEST_F(OpenListing, AListingInZmakebasFormSavesBackAsItIsWritten) {
  const std::string file =
      "# The race, 1983\r\n10 PRINT AT 2,2;\"\\a\\b\\::\\ '\\{16}\\{2}\\*\";\\\r\n500\r\n"
      "20 REM A\xF1o \\\\ x\r\n";
  WriteBytes(folder / "race.asc", file);
  ASSERT_TRUE(t.editor.OpenListing(folder / "race.asc"));
  EXPECT_EQ(Main(), "\r\n" + FromLatin1(file.substr(0, file.size() - 2)));
  EXPECT_EQ(t.editor.DocumentInPlace().generator.LineNumber,
            20 + t.editor.DocumentInPlace().generator.LineIncrement);
  SaveAs("race");
  EXPECT_EQ(ReadBytes(folder / "race.asc"), file);
  EXPECT_EQ(MessageCount(), 0u);
}

// An open chosen while a fill lets events run waits for the fill's row to
// end, then opens the file whole, as its own undo step.
TEST_F(OpenListing, AnOpenDuringAFillWaitsForItAndOpensTheFile) {
  const std::string listing = "10 BORDER 5: PAPER 1: INK 7: CLS\r\n20 INK 2: PLOT 1,1\r\n";
  WriteBytes(folder / "a.asc", listing);
  t.window.Click("Option5");  // the solid fill
  int pauses = 0;
  t.platform.SetPendingEventsCallback([&] {
    if (++pauses == 2) {
      EXPECT_TRUE(t.editor.OpenListing(folder / "a.asc"));
    }
  });
  t.window.MouseDown(100, 100);
  t.window.MouseUp(100, 100);
  t.platform.SetPendingEventsCallback({});
  EXPECT_GE(pauses, 2);
  EXPECT_EQ(t.Box("Text3").Text(), "\r\n" + listing.substr(0, listing.size() - 2));
  EXPECT_EQ(t.editor.OpenedPath(), folder / "a.asc");
  EXPECT_EQ(t.editor.DocumentInPlace().attributes.InkColour, 2);
}

TEST_F(OpenListing, BadFilesAreReportedAndChangeNothing) {
  WriteBytes(folder / "binario.asc", std::string("\x89PNG\r\n\x1A\n\0\0", 10));
  WriteBytes(folder / "sin_numero.asc", "10 PLOT 1,1\r\nDRAW 5,5\r\n");
  WriteBytes(folder / "grande.asc", "10 PLOT 1,1\r\n12000 PLOT 2,2\r\n");
  t.window.Click("Check3");
  Stroke("Option10", 20, 20, 60, 30);
  const std::string main = Main();
  const std::size_t steps = t.editor.UndoSteps();
  struct Case {
    std::string path;
    const char* reason;
  };
  const Case cases[] = {{folder / "falta.asc", "no existe"},
                        {folder / "binario.asc", "no es un listado de texto"},
                        {folder / "sin_numero.asc", "la línea 2 del listado"},
                        {folder / "grande.asc", "\"12000\""},
                        {folder.Path().string(), "carpeta"}};
  for (const Case& c : cases) {
    const std::size_t before = MessageCount();
    EXPECT_FALSE(t.editor.OpenListing(c.path)) << c.path;
    ASSERT_EQ(MessageCount(), before + 1) << c.path;
    EXPECT_NE(t.platform.Messages().back().text.find(c.reason), std::string::npos)
        << t.platform.Messages().back().text;
    EXPECT_EQ(Main(), main);
    EXPECT_EQ(t.editor.UndoSteps(), steps);
  }
  EXPECT_EQ(t.window.Caption(), "Plumio 1.01 - Brezomar Project");
}

// Each refusal gives its real reason, and what is no plain file is refused
// at once, unopened: a named pipe that a writer holds open (reading it
// would wait as long as the writer), a device that never ends, a listing
// of 50 MB, a loop of links, a file this user may not read.
TEST_F(OpenListing, EachRefusalGivesItsRealReasonAtOnce) {
  const std::string held = folder / "tuberia.asc";
  ASSERT_EQ(mkfifo(held.c_str(), 0666), 0);
  const int writer = open(held.c_str(), O_RDWR | O_NONBLOCK);  // the children inherit it
  ASSERT_GE(writer, 0);
  const std::string big = folder / "enorme.asc";
  WriteBytes(big, "10 PLOT 1,1\r\n");
  ASSERT_EQ(truncate(big.c_str(), 50 << 20), 0);
  const std::string loop = folder / "bucle.asc";
  std::filesystem::create_symlink("bucle.asc", loop);
  const std::string locked = folder / "cerrado.asc";
  WriteBytes(locked, "10 PLOT 1,1\r\n");
  ASSERT_EQ(chmod(locked.c_str(), 0), 0);
  const struct {
    std::string path;
    const char* reason;
  } cases[] = {
      {held, "es una tubería con nombre (FIFO), no un archivo normal."},
      {"/dev/zero", "es un dispositivo, no un archivo normal."},
      {big, "el archivo es demasiado grande (52.428.800 bytes)."},
      {loop, "sus enlaces simbólicos forman un bucle."},
      {locked, "no tiene permiso para leerlo."},
  };
  for (const auto& c : cases) {
    const test_support::ChildRun run = test_support::RunUnprivileged([&](std::string& text) {
      const test_support::ChildRun opened = test_support::RunWithin(10, [&](std::string& shown) {
        const bool ok = t.editor.OpenListing(c.path);
        shown = t.platform.Messages().empty() ? "" : t.platform.Messages().back().text;
        return ok ? 1 : 0;
      });
      text = opened.failure.empty() ? opened.text : opened.failure;
      return opened.status;
    });
    ASSERT_EQ(run.failure, "") << c.path;
    EXPECT_EQ(run.status, 0) << c.path;
    EXPECT_EQ(run.text, "  No se ha podido abrir el listado:\r\r  " + c.path + "\r\r  Motivo: " +
                            c.reason + "\r\r  El dibujo y el código actuales no han cambiado.");
  }
  close(writer);
}

// In English a refusal is one whole message with its reason, and an open
// names the file in the status line.
TEST_F(OpenListing, TellsInEnglishWhyAFileIsRefused) {
  WriteBytes(folder / "binario.asc", std::string("10 PLOT 1,1\r\n\0", 14));
  WriteBytes(folder / "sin_numero.asc", "10 PLOT 1,1\r\nDRAW 5,5\r\n");
  WriteBytes(folder / "grande.asc", "10 PLOT 1,1\r\n12000 PLOT 2,2\r\n");
  WriteBytes(folder / "casa.asc", "\r\n10 PLOT 1,1\r\n");
  const struct {
    std::string path;
    const char* reason;
  } cases[] = {
      {folder / "falta.asc", "the file does not exist."},
      {folder.Path().string(), "it is a folder, not a file."},
      {folder / "binario.asc",
       "the file is not a text listing (it has a control byte, 0, at position 14)."},
      {folder / "sin_numero.asc", "line 2 of the listing does not start with its line number."},
      {folder / "grande.asc",
       "line 2 of the listing starts with \"12000\", which is not a line number: a Spectrum "
       "numbers its lines with whole numbers from 1 to 9999."},
  };
  const texts::ScopedLanguage english(texts::Language::kEnglish);
  for (const auto& c : cases) {
    EXPECT_FALSE(t.editor.OpenListing(c.path));
    ASSERT_FALSE(t.platform.Messages().empty());
    EXPECT_EQ(t.platform.Messages().back().title, "Warning - Plumio");
    EXPECT_EQ(t.platform.Messages().back().text,
              "  The listing could not be opened:\r\r  " + c.path + "\r\r  Reason: " + c.reason +
                  "\r\r  The drawing and the code have not changed.");
  }
  EXPECT_TRUE(t.editor.OpenListing(folder / "casa.asc"));
  EXPECT_EQ(t.Caption("LabelStatusMessage"), "Opened casa.asc");
}

// An open is one undo step; the title names the file, marked while the
// listing differs from it, and the next save proposes it.
TEST_F(OpenListing, IsOneUndoStepAndNamesTheFile) {
  WriteBytes(folder / "casa.asc", "\r\n10 PLOT 1,1\r\n20 DRAW 5,5\r\n");
  t.window.Click("Check3");
  Stroke("Option10", 20, 20, 60, 30);
  const std::string drawn = Main();
  ASSERT_TRUE(t.editor.OpenListing(folder / "casa.asc"));
  EXPECT_EQ(Main(), "\r\n10 PLOT 1,1\r\n20 DRAW 5,5");
  EXPECT_EQ(t.window.Caption(), "casa.asc - Plumio 1.01 - Brezomar Project");
  Stroke("Option10", 20, 40, 60, 50);
  EXPECT_EQ(t.window.Caption(), "*casa.asc - Plumio 1.01 - Brezomar Project");
  t.editor.CommandUndo_Click();
  EXPECT_EQ(t.window.Caption(), "casa.asc - Plumio 1.01 - Brezomar Project");
  t.editor.CommandUndo_Click();
  EXPECT_EQ(Main(), drawn);
  t.editor.CommandRedo_Click();
  EXPECT_EQ(Main(), "\r\n10 PLOT 1,1\r\n20 DRAW 5,5");
  t.window.Click("Command27");
  auto& dialog = t.platform.Window("Formsave");
  EXPECT_EQ(dialog.Get<ui::TextBox>("Text1").Text(), "casa.asc");
  EXPECT_EQ(dialog.Get<ui::DirList>("Dir1").Path(), folder.Path().string());
}

// The open button asks about unsaved work first; the picker lists listings
// whatever their letter case and opens one on a double click.
TEST_F(OpenListing, ThePickerAsksFirstAndOpensOnADoubleClick) {
  WriteBytes(folder / "casa.asc", "\r\n10 PLOT 1,1\r\n");
  WriteBytes(folder / "OTRA.ASC", "\r\n10 PLOT 2,2\r\n");
  WriteBytes(folder / "foto.png", "x");
  t.window.Click("Check3");
  Stroke("Option10", 20, 20, 60, 30);
  t.platform.QueueAnswer(ui::kCancel);
  t.window.Click("CommandOpenListing");
  EXPECT_EQ(t.editor.ListingOpen().ListingPicker(), nullptr);
  t.platform.QueueAnswer(ui::kDiscard);
  t.window.PressShortcut("Ctrl+O");
  auto& picker = t.platform.Window("Formopenlisting");
  EXPECT_TRUE(picker.IsShown());
  EXPECT_TRUE(picker.IsModal());
  picker.Select("Dir1", folder.Path().string());
  const auto& files = picker.Get<ui::FileList>("File1");
  EXPECT_EQ(files.Pattern(), "*.asc");
  std::vector<std::string> names = files.Files();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"OTRA.ASC", "casa.asc"}));
  picker.Select("File1", "OTRA.ASC");
  picker.DblClick("File1");
  EXPECT_FALSE(picker.IsShown());
  EXPECT_EQ(Main(), "\r\n10 PLOT 2,2");
  EXPECT_EQ(t.window.Caption(), "OTRA.ASC - Plumio 1.01 - Brezomar Project");
}

// Save, as the close question's: the save dialog first, and the picker once
// the save succeeded; a save dialog left without saving calls the open off.
TEST_F(OpenListing, SaveFirstShowsThePickerOnceTheSaveSucceeded) {
  t.window.Click("Check3");
  t.platform.QueueAnswer(ui::kSave);
  t.window.Click("CommandOpenListing");
  ASSERT_EQ(MessageCount(), 1u);
  const ui::headless::ShownMessage& asked = t.platform.Messages()[0];
  EXPECT_EQ(asked.title, "Plumio - Abrir listado");
  EXPECT_EQ(asked.buttons, ui::Buttons::SaveDiscardCancel);
  EXPECT_EQ(asked.icon, ui::Icon::Question);
  auto& dialog = t.platform.Window("Formsave");
  EXPECT_TRUE(dialog.IsShown());
  dialog.Click("Command2");
  EXPECT_EQ(t.editor.ListingOpen().ListingPicker(), nullptr);
  t.platform.QueueAnswer(ui::kSave);
  t.window.Click("CommandOpenListing");
  dialog.Select("Dir1", folder.Path().string());
  dialog.Type("Text1", "casa");
  EXPECT_EQ(t.editor.ListingOpen().ListingPicker(), nullptr);
  dialog.Click("Command1");
  EXPECT_TRUE(std::filesystem::exists(folder / "casa.asc"));
  ASSERT_NE(t.editor.ListingOpen().ListingPicker(), nullptr);
  EXPECT_TRUE(t.platform.Window("Formopenlisting").IsShown());
  EXPECT_EQ(MessageCount(), 2u);
}

}  // namespace
}  // namespace input
