// The save dialog on the headless window system: the files it writes, the
// tape it makes, and what it tells when either fails.
#include "output/formsave.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "converter/listing_reader.h"
#include "converter/tests/run_program.h"
#include "converter/tests/tape_check.h"
#include "core/test_editor.h"
#include "files/listing_file.h"
#include "files/save_report.h"
#include "output/test_folder.h"
#include "test_support/child_process.h"
#include "test_support/unprivileged.h"
#include "texts/scoped_language.h"
#include "ui/file_system.h"

namespace output {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TestFolder;
using testing::WriteBytes;

// Backgrounds of the name box: white at rest, light orange while it has the focus. The dialog test
// reads them back on both sides of a focus change.
constexpr ui::Rgb kWhite{255, 255, 255};
constexpr ui::Rgb kLightOrange{255, 224, 192};

// A count below a million as English writes it: 12,345.
std::string EnglishCount(std::size_t count) {
  // Below a thousand there is no comma to place; without this branch 45 would come out as "0,045".
  if (count < 1000) return std::to_string(count);
  // Adding 1000 and cutting off the first digit keeps the leading zeros of the low group: 12045
  // gives 45, then "1045", then "045", and the result is "12,045". A single comma is placed, hence
  // the limit of a million.
  const std::string low = std::to_string(1000 + count % 1000).substr(1);
  return std::to_string(count / 1000) + "," + low;
}

// A listing of `lines` lines of a PLOT and three DRAWs each.
std::string Drawn(int lines) {
  // Each line begins with its CR LF, so the listing opens with an empty line, as the other
  // listings typed in these tests do. The callers depend on the size: 100 lines fit a tape, 800 do
  // not, and 400 lines come to 21,492 bytes, more than the 16,384-byte disk of the full-disk test.
  std::string listing;
  for (int line = 1; line <= lines; ++line) {
    listing += "\r\n" + std::to_string(line) + " PLOT 100,100: DRAW 10,10: DRAW 10,10: DRAW 10,10";
  }
  return listing;
}

// Gives each test its own editor and an empty folder, and drives the dialog by control name: Text1
// is the file name, Check1 the tape tick, CheckSaveScreen the screen tick, Command1 saves and
// Command2 cancels. Saving hides the dialog with its state kept, while cancelling unloads it, and
// many tests depend on that difference.
struct SaveDialog : ::testing::Test {
  // Opens the dialog (the save button) and moves it to the test's folder.
  ui::headless::HeadlessWindow& Open() {
    t.window.Click("Command27");
    auto& dialog = t.platform.Window("Formsave");
    // A dialog hidden by an earlier save comes back in the folder it was left in, so the folder is
    // chosen just when it differs. A test that wants another folder has to select it after this
    // call, or it would be moved back here.
    if (dialog.Get<ui::DirList>("Dir1").Path() != folder.Path().string()) {
      dialog.Select("Dir1", folder.Path().string());
    }
    return dialog;
  }
  // Does not check the outcome: a refused or failed save leaves the dialog open with its message
  // recorded, and the caller looks at both. An answer to an expected question must be queued
  // before the call.
  void SaveAs(const std::string& name) {
    ui::headless::HeadlessWindow& dialog = Open();
    dialog.Type("Text1", name);
    dialog.Click("Command1");
  }
  // The form behind the window, for what the controls do not show: SaveFileName, Loaded and the
  // BetweenSaveSteps hook. The pointer is dereferenced unchecked, so open the dialog at least once
  // first.
  Formsave& Dialog() { return *t.editor.Files().SaveDialog(); }
  // Text3 holds the main listing; tests that need subroutines type them into Text4 themselves.
  void SetListing(const std::string& text) { t.TypeListing("Text3", text); }
  const std::vector<ui::headless::ShownMessage>& Messages() { return t.platform.Messages(); }

  core::TestEditor t;
  TestFolder folder;
};

TEST_F(SaveDialog, OpensModallyWithItsControls) {
  ui::headless::HeadlessWindow& dialog = Open();
  EXPECT_EQ(dialog.Caption(), " Plumio - Guardar código BASIC en archivo ASCII, TAP ...");
  EXPECT_TRUE(dialog.IsModal());
  // Being modal is checked by its effect too: a button of the main window cannot be clicked while
  // the dialog is up.
  EXPECT_THROW(t.window.Click("Command35"), std::runtime_error);
  EXPECT_EQ(dialog.Get<ui::FileList>("File1").Pattern(), "*.asc;*.tap");
  // Open chose the folder in Dir1, not here, so this shows that the file list follows the folder
  // list.
  EXPECT_EQ(dialog.Get<ui::FileList>("File1").Path(), folder.Path().string());
  EXPECT_EQ(dialog.Get<ui::Control>("Check1").Caption(), "  Agregar formato .TAP");
  EXPECT_EQ(dialog.Get<ui::CheckBox>("Check1").Value(), 0);
  EXPECT_EQ(dialog.Get<ui::Control>("Command1").Caption(), "&Guardar");
  EXPECT_EQ(dialog.Get<ui::Control>("Command2").Caption(), "&Cancelar");
  EXPECT_EQ(dialog.Get<ui::Control>("Label1").Caption(), "Nombre del archivo:");
  EXPECT_EQ(dialog.Get<ui::Control>("Frame1").Caption(),
            "Seleccione la ubicación para guardar el archivo de código ZX-BASIC");
  EXPECT_EQ(dialog.Get<ui::Control>("Label2").Caption(),
            "       Los ficheros almacenados en formato ASCII contienen el código BASIC generado "
            "por el editor Plumio. Con la casilla «Agregar formato .TAP» marcada, Plumio "
            "escribe también la cinta .tap, lista para cargar en un emulador o máquina real, "
            "sin convertir nada con otro programa.");
  EXPECT_EQ(dialog.Get<ui::Control>("Label19").Caption(),
            "Descargue BASin para convertir a otros formatos ...");
  auto& name = dialog.Get<ui::TextBox>("Text1");
  EXPECT_EQ(name.Text(), "");
  EXPECT_EQ(name.BackColour(), kWhite);
  name.SetFocus();
  EXPECT_EQ(name.BackColour(), kLightOrange);
  // Focus has to move to another control for the name box to lose it and turn white again.
  dialog.Get<ui::Control>("Check1").SetFocus();
  EXPECT_EQ(name.BackColour(), kWhite);
}

TEST_F(SaveDialog, NameRulesAndTheFileItWrites) {
  // The rules for the name: .asc is added unless the name already ends in it, in either case, so
  // "prog.ASC" stays and "prog.tap" becomes "prog.tap.asc"; blanks around the name are dropped.
  // The four results are different files, so no save meets the file of another and no question
  // comes up.
  const struct {
    const char* typed;
    const char* file;
  } cases[] = {{"prog", "prog.asc"},
               {"prog.ASC", "prog.ASC"},
               {"prog.tap", "prog.tap.asc"},
               {"  blanks  ", "blanks.asc"}};
  // The text covers three conversions at once: the empty first line is dropped and a line end is
  // added after the last line, ñ becomes the single byte F1, and €, which has no such byte,
  // becomes a question mark.
  SetListing("\r\n10 PLOT 1,2\r\n20 REM Año 5 €");
  for (const auto& c : cases) {
    SaveAs(c.typed);
    // The hex escape ends at F1 because the "o" after it is no hex digit; a letter from a to f in
    // that place would be read as part of the number.
    EXPECT_EQ(ReadBytes(folder / c.file), "10 PLOT 1,2\r\n20 REM A\xF1o 5 ?\r\n") << c.typed;
    EXPECT_EQ(Dialog().SaveFileName, folder / c.file);
    EXPECT_FALSE(t.platform.Window("Formsave").IsShown());
  }
  // The names come in byte order, capitals before small letters, so prog.ASC stands ahead of
  // prog.asc.
  EXPECT_EQ(folder.Names(), "blanks.asc|prog.ASC|prog.asc|prog.tap.asc");
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(t.platform.StartedPrograms().empty());
}

TEST_F(SaveDialog, AnEmptyListingGivesAnEmptyFile) {
  SaveAs("empty");
  // Checked on its own because ReadBytes gives an empty string for a missing file as well, so the
  // comparison below could not tell the two apart.
  EXPECT_TRUE(fs::exists(folder / "empty.asc"));
  EXPECT_EQ(ReadBytes(folder / "empty.asc"), "");
}

TEST_F(SaveDialog, ComesBackAsItWasAndAnEmptyNameWritesThePreviousFileAgain) {
  SetListing("\r\n10 REM first");
  SaveAs("prog");
  // Set on the hidden dialog, to show that the tick is still there when it opens again and is not
  // reset by the opening.
  t.platform.Window("Formsave").Get<ui::CheckBox>("Check1").SetValue(1);
  SetListing("\r\n10 REM second");
  ui::headless::HeadlessWindow& dialog = Open();
  EXPECT_EQ(dialog.Get<ui::TextBox>("Text1").Text(), "prog");
  EXPECT_EQ(dialog.Get<ui::CheckBox>("Check1").Value(), 1);
  // Taken off again so that the save below writes the listing alone, with no tape beside it.
  dialog.Get<ui::CheckBox>("Check1").SetValue(0);
  // Another folder and no name: the previous file is written again.
  fs::create_directory(folder.Path() / "other");
  // The name is relative to the folder the list shows, so this goes into folder/other.
  dialog.Select("Dir1", "other");
  dialog.Type("Text1", "");
  dialog.Click("Command1");
  // With an empty name the save goes to the full path remembered from the last one, so the folder
  // chosen since has no effect.
  EXPECT_EQ(ReadBytes(folder / "prog.asc"), "10 REM second\r\n");
  EXPECT_TRUE(fs::is_empty(folder.Path() / "other"));
  EXPECT_FALSE(dialog.IsShown());
}

TEST_F(SaveDialog, WithoutANameAndNoEarlierSaveNothingHappens) {
  ui::headless::HeadlessWindow& dialog = Open();
  // Blanks are trimmed first, so this counts as no name at all; and with no earlier save there is
  // no remembered path to fall back on.
  dialog.Type("Text1", "   ");
  dialog.Click("Command1");
  EXPECT_TRUE(dialog.IsShown());
  EXPECT_EQ(folder.Names(), "");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(SaveDialog, AClickOnAFilePicksItsNameAndADoubleClickSaves) {
  WriteBytes(folder / "old.ASC", "old");
  WriteBytes(folder / "notes.txt", "notes");
  SetListing("\r\n10 REM new");
  ui::headless::HeadlessWindow& dialog = Open();
  // The pattern matches whatever the case of the extension, so old.ASC is listed, and notes.txt is
  // left out.
  EXPECT_EQ(dialog.Get<ui::FileList>("File1").Files(), std::vector<std::string>{"old.ASC"});
  dialog.Select("File1", "old.ASC");
  EXPECT_EQ(dialog.Get<ui::TextBox>("Text1").Text(), "old.ASC");
  // The double click acts as the save button, with the name that the single click put into Text1.
  dialog.DblClick("File1");
  EXPECT_EQ(ReadBytes(folder / "old.ASC"), "10 REM new\r\n");
  EXPECT_FALSE(dialog.IsShown());
}

TEST_F(SaveDialog, CancelAndTheCloseBoxUnloadIt) {
  SaveAs("prog");
  ui::headless::HeadlessWindow& dialog = Open();
  dialog.Get<ui::CheckBox>("Check1").SetValue(1);
  dialog.Click("Command2");
  EXPECT_FALSE(dialog.IsShown());
  // Cancelling forgets the remembered path too; otherwise an empty name in the next dialog would
  // write prog.asc again.
  EXPECT_EQ(Dialog().SaveFileName, "");
  EXPECT_FALSE(Dialog().Loaded());
  // Loaded again from its start state: nothing to save without a name.
  t.window.Click("Command27");
  EXPECT_EQ(dialog.Get<ui::TextBox>("Text1").Text(), "");
  EXPECT_EQ(dialog.Get<ui::CheckBox>("Check1").Value(), 0);
  // A freshly loaded dialog starts in the current folder of the process. The button is clicked
  // directly above because Open would have moved it to the test's folder.
  EXPECT_EQ(dialog.Get<ui::DirList>("Dir1").Path(), fs::current_path().string());
  dialog.Click("Command1");
  EXPECT_TRUE(dialog.IsShown());

  dialog.Select("Dir1", folder.Path().string());
  dialog.Type("Text1", "again");
  dialog.Click("Command1");
  Open();
  // The close box must unload the form as Command2 does, so the path just saved as "again" is
  // forgotten as well.
  dialog.UserClose();
  EXPECT_EQ(Dialog().SaveFileName, "");
}

TEST_F(SaveDialog, AFileThatCannotBeWrittenIsReportedAndTheDialogStaysOpen) {
  SaveAs("prog");
  // The path of the last save that worked. A failed save must leave it alone, since an empty name
  // writes to it.
  const std::string before = Dialog().SaveFileName;
  fs::create_directory(folder.Path() / "taken.asc");
  // Two ways to fail: a folder in the path that does not exist, and a folder standing where the
  // file should go.
  for (const char* name : {"missing/prog", "taken"}) {
    ui::headless::HeadlessWindow& dialog = Open();
    dialog.Type("Text1", name);
    dialog.Click("Command1");
    EXPECT_TRUE(dialog.IsShown());
    ASSERT_FALSE(Messages().empty());
    const ui::headless::ShownMessage& shown = Messages().back();
    EXPECT_EQ(shown.title, "Advertencia - Plumio");
    EXPECT_NE(shown.text.find(folder / (std::string(name) + ".asc")), std::string::npos);
    EXPECT_NE(shown.text.find("No se ha podido guardar"), std::string::npos);
    EXPECT_EQ(shown.buttons, ui::Buttons::Ok);
    EXPECT_EQ(Dialog().SaveFileName, before);
    // Cancelling clears the remembered path, so "prog" is saved once more to bring it back to the
    // value in "before" for the next name.
    dialog.Click("Command2");
    SaveAs("prog");
  }
  // One message for each failing name; saving "prog" again in between adds none.
  EXPECT_EQ(Messages().size(), 2u);
}

TEST_F(SaveDialog, AnUnwritableFolderKeepsTheOldFile) {
  SetListing("\r\n10 REM old");
  SaveAs("prog");
  fs::permissions(folder.Path(),
                  fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  // The second save as a user whom the folder's permissions bind; what it
  // showed comes back as bits of its status and the message's title.
  enum : int { kClosed = 1, kNotOneMessage = 2, kThrew = 4, kUnbound = 8 };
  // A superuser is not held back by folder permissions, so the save has to run as an ordinary user
  // for the removed write bits to count. The lambda hands back a status and a text, and the checks
  // follow outside it.
  const test_support::UnprivilegedRun saved =
      test_support::RunUnprivileged([&](std::string& title) {
        // If a file can be created here after all, the save would succeed and prove nothing, so
        // that is reported as a result of its own.
        if (!testing::CannotCreateIn(folder.Path())) return int{kUnbound};
        try {
          SetListing("\r\n10 REM new");
          SaveAs("prog");
        } catch (const std::exception& error) {
          // An exception is turned into a status, with its text in place of the message, so that a
          // failure inside can still be read outside.
          title = error.what();
          return int{kThrew};
        }
        if (!Messages().empty()) title = Messages()[0].title + "|" + Messages()[0].text;
        // Zero means that the dialog stayed open and showed exactly one message. The bits add up
        // otherwise: closed without a message gives 1 + 2 = 3.
        return (t.platform.Window("Formsave").IsShown() ? 0 : int{kClosed}) |
               (Messages().size() == 1 ? 0 : int{kNotOneMessage});
      });
  // Tells whether the run itself came about; the status means something just when this is empty.
  ASSERT_EQ(saved.failure, "");
  ASSERT_EQ(saved.status, 0) << "1 closed, 2 not one message, 4 threw, 8 unbound: " << saved.text;
  EXPECT_TRUE(saved.text.starts_with("Advertencia - Plumio|")) << saved.text;
  EXPECT_NE(saved.text.find("Motivo: no tiene permiso para "), std::string::npos) << saved.text;
  EXPECT_EQ(ReadBytes(folder / "prog.asc"), "10 REM old\r\n");
  // No half-made or temporary file may be left beside the old listing.
  EXPECT_EQ(folder.Names(), "prog.asc");
}

// The file holds the whole program, and the tape is made here, whatever
// characters the name holds: no program is started for it.
TEST_F(SaveDialog, TheFileHoldsTheWholeProgramAndTheTapeIsMadeHere) {
  SetListing("\r\n10 GO SUB 9000\r\n12 PLOT 1,1");
  t.TypeListing("Text4", "\r\n9000 RETURN");
  // Spaces, quotes, a semicolon, a dollar sign and backquotes would each mean something to a
  // shell; here they have to end up unchanged in the file names. The last name checks that .ASC is
  // replaced by .tap, not extended.
  const char* const names[] = {"mi programa", "say \"hi\" it's", "a; rm -rf x", "$(touch y) `z`",
                               "prog.ASC"};
  for (const char* name : names) {
    ui::headless::HeadlessWindow& dialog = Open();
    dialog.Get<ui::CheckBox>("Check1").SetValue(1);
    dialog.Type("Text1", name);
    dialog.Click("Command1");
    EXPECT_FALSE(dialog.IsShown()) << name;
    const std::string asc = Dialog().SaveFileName;
    EXPECT_EQ(ReadBytes(asc), "10 GO SUB 9000\r\n12 PLOT 1,1\r\n8999 STOP\r\n9000 RETURN\r\n");
    // Both .asc and .ASC are four characters long, so cutting four off works for every name in the
    // list.
    const std::string tap = asc.substr(0, asc.size() - 4) + ".tap";
    const converter::testing::TapeContents tape = converter::testing::CheckTape(ReadBytes(tap));
    EXPECT_EQ(tape.problem, "") << name;
    EXPECT_EQ(tape.line_numbers, (std::vector<int>{10, 12, 8999, 9000}));
    // The figure is the size of the program on the tape, not of either file. These programs are
    // far below a thousand bytes, so no thousands separator is needed.
    EXPECT_EQ(t.Caption("LabelStatusMessage"), "Guardado " + fs::path(asc).filename().string() +
                                                   " y " + fs::path(tap).filename().string() +
                                                   " (" + std::to_string(tape.program.size()) +
                                                   " bytes)");
  }
  EXPECT_TRUE(fs::exists(folder / "prog.tap"));
  EXPECT_TRUE(t.platform.StartedPrograms().empty());
  EXPECT_TRUE(Messages().empty());
}

// A tape that cannot be made is explained with its figures; the listing file
// is written all the same, and a tape of that name from before stays, said
// to be out of date.
TEST_F(SaveDialog, ATapeThatCannotBeMadeIsExplained) {
  const std::string too_big = Drawn(800);
  // Read with the size limit lifted, so that the program is converted to its end and its full size
  // is known; the warning has to quote that same figure.
  const std::size_t needed =
      converter::ReadListing(ListingFileBytes(too_big), std::string::npos).program.bytes.size();
  // Guards the first case: if 800 lines came to fit, the tape would be made and the checks below
  // would fail for the wrong reason.
  ASSERT_GT(needed, converter::kLongestProgram);
  const struct {
    std::string listing;
    std::vector<std::string> told;
  } cases[] = {
      {too_big, {output::WithThousands(needed) + " bytes", "41.476"}},
      {"\r\n9998 CLS\r\n10000 PLOT 1,1", {"10000", "9999"}},
      {"\r\n10 CLS\r\nPLOT 1,1", {"línea 3", "número"}},
      {"\r\n10 CLS\r\n20 PRINT 1E99", {"línea 20"}},
      {"", {"vacío"}},
  };
  for (bool old_tape : {false, true}) {
    for (const auto& c : cases) {
      // A new folder for each turn, so that no listing or tape of the turn before can bring up a
      // question or pass for a result.
      TestFolder here;
      if (old_tape) WriteBytes(here / "prog.tap", "old tape");
      SetListing(c.listing);
      ui::headless::HeadlessWindow& dialog = Open();
      dialog.Select("Dir1", here.Path().string());
      dialog.Get<ui::CheckBox>("Check1").SetValue(1);
      dialog.Type("Text1", "prog");
      // Queued for turns with an old tape alone, as the others ask nothing and the answer would be
      // left over for a later question.
      if (old_tape) t.platform.QueueAnswer(ui::kYes);  // the old tape may be replaced
      // The list of messages grows through the whole test, so each turn counts from here.
      const std::size_t before = Messages().size();
      dialog.Click("Command1");
      EXPECT_EQ(ReadBytes(here / "prog.asc"), ListingFileBytes(c.listing));
      EXPECT_EQ(here.Names(), old_tape ? "prog.asc|prog.tap" : "prog.asc");
      if (old_tape) {
        EXPECT_EQ(ReadBytes(here / "prog.tap"), "old tape");
      }
      // One warning, and before it the question about the old tape where there is one. The
      // question comes first, which is why the last message is the warning.
      ASSERT_EQ(Messages().size(), before + 1 + (old_tape ? 1 : 0)) << c.listing.substr(0, 40);
      const ui::headless::ShownMessage& warning = Messages().back();
      EXPECT_EQ(warning.title, "Advertencia - Plumio");
      EXPECT_NE(warning.text.find("No se ha podido crear el archivo prog.tap"), std::string::npos);
      for (const std::string& told : c.told) {
        EXPECT_NE(warning.text.find(told), std::string::npos) << told << " in " << warning.text;
      }
      // The remark that the old tape is out of date must appear when there is one and be absent
      // when there is none.
      EXPECT_EQ(warning.text.find("no se ha actualizado") != std::string::npos, old_tape);
      // With no tape program made there is no size to give, so the status line has neither the
      // bytes nor the tape's name.
      EXPECT_EQ(t.Caption("LabelStatusMessage"), "Guardado prog.asc");
    }
  }
}

// A tape that cannot be written keeps what stood there, and says so.
TEST_F(SaveDialog, ATapeThatCannotBeWrittenIsReported) {
  SetListing("\r\n10 CLS");
  // A folder of the tape's name cannot be replaced by a file, which makes the tape fail after the
  // listing has been written.
  fs::create_directory(folder.Path() / "prog.tap");
  ui::headless::HeadlessWindow& dialog = Open();
  dialog.Get<ui::CheckBox>("Check1").SetValue(1);
  dialog.Type("Text1", "prog");
  dialog.Click("Command1");
  EXPECT_EQ(ReadBytes(folder / "prog.asc"), "10 CLS\r\n");
  EXPECT_TRUE(fs::is_directory(folder.Path() / "prog.tap"));
  // One message means that the folder brought up no question about replacing it, just the report
  // of the failure.
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(Messages()[0].text.find("No se ha podido escribir la cinta"), std::string::npos);
  EXPECT_NE(Messages()[0].text.find(folder / "prog.tap"), std::string::npos);
}

// A tape name that links to the listing file would write the tape over it.
TEST_F(SaveDialog, ATapeThatIsALinkToTheListingIsNotWrittenOverIt) {
  SetListing("\r\n10 CLS");
  // Makes prog.asc the drawing's own file, so that the second save does not ask about it and the
  // one message below is the one about the link.
  SaveAs("prog");
  fs::create_symlink("prog.asc", folder.Path() / "prog.tap");
  ui::headless::HeadlessWindow& dialog = Open();
  dialog.Get<ui::CheckBox>("Check1").SetValue(1);
  dialog.Type("Text1", "prog");
  dialog.Click("Command1");
  // Writing through the link would have left tape bytes here; the link itself must stay in place
  // too.
  EXPECT_EQ(ReadBytes(folder / "prog.asc"), "10 CLS\r\n");
  EXPECT_TRUE(fs::is_symlink(folder.Path() / "prog.tap"));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(Messages()[0].text.find("mismo archivo"), std::string::npos) << Messages()[0].text;
}

// Another file of the name asks before it is replaced; the drawing's own
// file, saved again, does not.
TEST_F(SaveDialog, AnotherFileIsReplacedOnlyWhenTheUserSaysSo) {
  SetListing("\r\n10 CLS");
  WriteBytes(folder / "otro.asc", "old listing");
  WriteBytes(folder / "otro.tap", "old tape");
  // Gives back whether the dialog is still open, so true means that the save was not carried out.
  // Without an answer nothing is queued, for a save that is expected not to ask.
  const auto save_as_otro = [&](std::optional<ui::Answer> answer) {
    ui::headless::HeadlessWindow& dialog = Open();
    dialog.Get<ui::CheckBox>("Check1").SetValue(1);
    dialog.Type("Text1", "otro");
    if (answer) t.platform.QueueAnswer(*answer);
    dialog.Click("Command1");
    return dialog.IsShown();
  };
  // A No covers both files, as there is one question for the two: neither is touched, and the
  // dialog stays open for another name.
  EXPECT_TRUE(save_as_otro(ui::kNo));
  EXPECT_EQ(ReadBytes(folder / "otro.asc"), "old listing");
  EXPECT_EQ(ReadBytes(folder / "otro.tap"), "old tape");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text,
            "Ya existen los archivos otro.asc y otro.tap.\r\r¿Desea reemplazarlos?");
  EXPECT_EQ(Messages()[0].buttons, ui::Buttons::YesNo);
  t.platform.Window("Formsave").UserClose();
  EXPECT_FALSE(save_as_otro(ui::kYes));
  EXPECT_EQ(ReadBytes(folder / "otro.asc"), "10 CLS\r\n");
  EXPECT_EQ(Messages().size(), 2u);
  // Its own file again: nothing asked.
  SetListing("\r\n10 CLS\r\n20 CLS");
  // Both files were written by the save before, so they now belong to the drawing and the count of
  // messages stays at 2.
  EXPECT_FALSE(save_as_otro(std::nullopt));
  EXPECT_EQ(ReadBytes(folder / "otro.asc"), "10 CLS\r\n20 CLS\r\n");
  EXPECT_EQ(Messages().size(), 2u);
  // Only the listing is asked about when no tape is made.
  WriteBytes(folder / "tercero.asc", "x");
  ui::headless::HeadlessWindow& dialog = Open();
  dialog.Type("Text1", "tercero");
  t.platform.QueueAnswer(ui::kYes);
  dialog.Click("Command1");
  // There is no tercero.tap in the folder, so the question is in the singular and names one file.
  EXPECT_EQ(Messages()[Messages().size() - 1].text,
            "Ya existe el archivo tercero.asc.\r\r¿Desea reemplazarlo?");
}

// The main listing at the subroutines' first line: both listings are saved
// as they are, without a STOP line that would replace one of its lines, and
// the user is told.
TEST_F(SaveDialog, AMainListingThatReachesTheSubroutinesIsSavedWholeAndReported) {
  SetListing("\r\n10 CLS\r\n8999 PLOT 1,1");
  t.TypeListing("Text4", "\r\n9000 RETURN");
  SaveAs("prog");
  // Compare a main listing that ends earlier, where 8999 STOP is put in: here that line would take
  // the place of the user's own 8999 PLOT, so it is left out and the warning tells of it.
  EXPECT_EQ(ReadBytes(folder / "prog.asc"), "10 CLS\r\n8999 PLOT 1,1\r\n9000 RETURN\r\n");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(Messages()[0].text.find("línea 8999"), std::string::npos);
  EXPECT_NE(Messages()[0].text.find("STOP"), std::string::npos);
}

// In English the save's questions, warnings and status line are whole
// English sentences, their figures with English thousands.
TEST_F(SaveDialog, TellsItsQuestionsAndReportsInEnglish) {
  const std::string fits = Drawn(100), too_big = Drawn(800);
  // Read with the usual limit this time, since the warning also names the line at which the
  // program stops fitting, and that comes with the problem found.
  const converter::Problem big = converter::ReadListing(ListingFileBytes(too_big)).problem;
  ASSERT_EQ(big.kind, converter::ProblemKind::kTooBig);
  const std::size_t fits_bytes =
      converter::ReadListing(ListingFileBytes(fits)).program.bytes.size();
  // The size must reach a thousand, or the status line would show no comma and the English form
  // would go unchecked.
  ASSERT_GT(fits_bytes, 1000u);
  // The size is taken from both listings joined by hand as the save joins them in this case,
  // without a STOP line.
  const std::size_t sub_bytes =
      converter::ReadListing("\r\n10 CLS\r\n8999 PLOT 1,1\r\n9000 RETURN\r\n").program.bytes.size();
  const struct {
    const char* name;
    std::string main, subroutines;
    bool tape;
    std::vector<std::string> there;  // files of those names from before
    std::vector<std::string> told;
    std::string status;
  } cases[] = {
      {"otro",
       fits,
       "",
       true,
       {"otro.asc", "otro.tap"},
       {"The files otro.asc and otro.tap already exist.\r\rDo you want to replace them?"},
       "Saved otro.asc and otro.tap (" + EnglishCount(fits_bytes) + " bytes)"},
      {"grande",
       too_big,
       "",
       true,
       {"grande.tap"},
       {"The file grande.tap already exists.\r\rDo you want to replace it?",
        "  The file grande.tap could not be made:\r\r  the program takes " +
            EnglishCount(big.program_bytes) +
            " bytes, and a 48K Spectrum holds 41,476 (it stops fitting at line " +
            std::to_string(big.line_number) +
            ").\r\r  The listing itself has been saved.\r\r  The file grande.tap that was "
            "already there has not been updated: it does not belong to this listing."},
       "Saved grande.asc"},
      {"sub",
       "\r\n10 CLS\r\n8999 PLOT 1,1",
       "\r\n9000 RETURN",
       false,
       {},
       {"  The main listing has reached line 8999, where it should end before the subroutines "
        "(line 9000).\r\r  Both listings have been saved as they are, without the STOP line "
        "between them, and the program will not run as drawn."},
       "Saved sub.asc (" + std::to_string(sub_bytes) + " bytes)"},
  };
  // Holds to the end of the test, so the drive message after the loop is in English as well.
  const texts::ScopedLanguage english(texts::Language::kEnglish);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const std::string& name : c.there) WriteBytes(folder / name, "from before");
    SetListing(c.main);
    t.TypeListing("Text4", c.subroutines);
    const std::size_t before = Messages().size();
    ui::headless::HeadlessWindow& dialog = Open();
    dialog.Get<ui::CheckBox>("Check1").SetValue(c.tape ? 1 : 0);
    dialog.Type("Text1", c.name);
    // One Yes is enough even for two existing files, as they share a question; a case without
    // files gets no answer, which would stay queued.
    if (!c.there.empty()) t.platform.QueueAnswer(ui::kYes);
    dialog.Click("Command1");
    ASSERT_EQ(Messages().size(), before + c.told.size());
    for (std::size_t i = 0; i < c.told.size(); ++i) {
      EXPECT_EQ(Messages()[before + i].text, c.told[i]);
      // The question, where there is one, is the first message of the save and has a title of its
      // own; whatever follows it is a warning.
      EXPECT_EQ(Messages()[before + i].title,
                i == 0 && !c.there.empty() ? "Plumio - Save" : "Warning - Plumio");
    }
    EXPECT_EQ(t.Caption("LabelStatusMessage"), c.status);
  }
  t.platform.SetDrives({"/", "/no-such-drive"});
  // Cancel ends the asking at once; without it the dialog would try the drive again.
  t.platform.QueueAnswer(ui::kCancel);
  Open().Select("Drive1", "/no-such-drive");
  EXPECT_EQ(Messages().back().text,
            "Drive /NO-SUCH-DRIVE is not available\r\rMake sure the drive is closed");
}

// The file starts with its first numbered line, so zmakebas takes it as it
// is; without the CRs (which zmakebas 1.2 keeps in its lines) it makes the
// tape the dialog made, byte for byte.
TEST_F(SaveDialog, ZmakebasTakesTheSavedFileAndMakesTheSameTape) {
  const std::string zmakebas = converter::testing::FindOnPath("zmakebas");
  // The tool is not part of the build, so the test is skipped where it is not installed.
  if (zmakebas.empty()) GTEST_SKIP() << "zmakebas is not installed (Debian package zmakebas)";
  SetListing("\r\n10 GO SUB 9000\r\n12 PLOT 1,1: DRAW 10,-5\r\n14 PRINT \"Plumio\"");
  t.TypeListing("Text4", "\r\n9000 RETURN");
  ui::headless::HeadlessWindow& dialog = Open();
  dialog.Get<ui::CheckBox>("Check1").SetValue(1);
  dialog.Type("Text1", "prog");
  dialog.Click("Command1");
  const std::string saved = ReadBytes(folder / "prog.asc");
  // The listing typed in begins with an empty line, which must be gone from the file.
  EXPECT_EQ(saved.substr(0, 3), "10 ");
  EXPECT_TRUE(saved.ends_with("9000 RETURN\r\n"));
  // With the CRs still in, the tape would differ, so this run checks just that the file is
  // accepted.
  const converter::testing::ProgramRun as_saved = converter::testing::RunProgram(
      {zmakebas, "-o", folder / "as_saved.tap", folder / "prog.asc"});
  EXPECT_EQ(as_saved.status, 0) << as_saved.err;
  std::string without_cr;
  for (const char c : saved) {
    if (c != '\r') without_cr += c;
  }
  WriteBytes(folder / "lf.bas", without_cr);
  // The start line and the name are written into the tape's header, so they must be those the
  // dialog used: the first line, 10, and the file name without its extension. With others the two
  // tapes could not be equal byte for byte.
  const converter::testing::ProgramRun plain = converter::testing::RunProgram(
      {zmakebas, "-a", "10", "-n", "prog", "-o", folder / "theirs.tap", folder / "lf.bas"});
  ASSERT_EQ(plain.status, 0) << plain.err;
  EXPECT_EQ(ReadBytes(folder / "theirs.tap"), ReadBytes(folder / "prog.tap"));
}

// The ticks of a save come back: for the drawing saved (also after the
// dialog was cancelled and loaded again), for a drawing opened with its
// tape beside it, and through the settings for a new drawing, also in the
// next session.
TEST_F(SaveDialog, TheTicksAreKeptForTheDrawingAndAsSettings) {
  // Two digits, the tape first and the screen second: "10" is a save with the tape and without the
  // screen.
  const auto ticks = [&] {
    auto& dialog = t.platform.Window("Formsave");
    return std::to_string(dialog.Get<ui::CheckBox>("Check1").Value()) +
           std::to_string(dialog.Get<ui::CheckBox>("CheckSaveScreen").Value());
  };
  const auto cancel = [&] { t.platform.Window("Formsave").Click("Command2"); };
  // The ASSERT inside leaves this lambda and not the test, so after a failed save the later checks
  // still run and may fail too.
  const auto save = [&](const std::string& name, int tape, int screen) {
    ui::headless::HeadlessWindow& dialog = Open();
    dialog.Get<ui::CheckBox>("Check1").SetValue(tape);
    dialog.Get<ui::CheckBox>("CheckSaveScreen").SetValue(screen);
    dialog.Type("Text1", name);
    dialog.Click("Command1");
    ASSERT_FALSE(dialog.IsShown()) << name;
  };
  // Set before the dialog is opened for the first time, because the settings are read as it loads.
  // The tape has no setting yet and so starts unticked, which gives "01".
  t.platform.SetSetting(Formsave::kScreenTickSetting, "1");  // from an earlier session
  SetListing("\r\n10 CLS");
  Open();
  EXPECT_EQ(ticks(), "01");
  cancel();
  // Turns both ticks round, so that neither the drawing's ticks nor the settings can be mistaken
  // for the "01" from before.
  save("uno", 1, 0);
  EXPECT_EQ(t.platform.Setting(Formsave::kTapeTickSetting), "1");
  EXPECT_EQ(t.platform.Setting(Formsave::kScreenTickSetting), "0");
  t.window.Click("Command27");  // the dialog was only hidden: as it was left
  EXPECT_EQ(ticks(), "10");
  cancel();
  t.window.Click("Command27");  // loaded again: the drawing's ticks
  EXPECT_EQ(ticks(), "10");
  cancel();

  t.platform.QueueAnswer(ui::kOk);
  t.window.Click("Command30");  // a new drawing: the last save's ticks
  SetListing("\r\n10 PLOT 1,1");
  Open();
  EXPECT_EQ(ticks(), "10");
  cancel();
  // This editor has no Spectrum, so the screen tick is greyed and no dos.scr is written, but the
  // tick set here is still remembered. The settings now say "01", the opposite of how "uno" was
  // saved.
  save("dos", 0, 1);
  ASSERT_TRUE(t.editor.OpenListing(folder / "uno.asc"));  // saved with its tape
  Open();
  // The settings would give "01", so "10" shows that the ticks belonging to the opened drawing
  // come before them.
  EXPECT_EQ(ticks(), "10");
  EXPECT_EQ(t.platform.Window("Formsave").Get<ui::TextBox>("Text1").Text(), "uno.asc");
  cancel();

  // Opened in a later session: the files of its name beside it.
  core::TestEditor later;
  // A second editor with the same settings stands for the next session: it knows nothing of the
  // drawings saved in the first.
  later.platform.SetSettings(t.platform.Settings());
  WriteBytes(folder / "tres.asc", "10 CLS\r\n");
  WriteBytes(folder / "tres.tap", "a tape");
  ASSERT_TRUE(later.editor.OpenListing(folder / "tres.asc"));
  later.window.Click("Command27");
  auto& dialog = later.platform.Window("Formsave");
  // The files decide here, not the settings, which say "01": tres.tap is there, so the tape is
  // ticked, and there is no tres.scr, so the screen is not.
  EXPECT_EQ(dialog.Get<ui::CheckBox>("Check1").Value(), 1);
  EXPECT_EQ(dialog.Get<ui::CheckBox>("CheckSaveScreen").Value(), 0);
  dialog.Click("Command2");
  later.platform.QueueAnswer(ui::kOk);
  later.window.Click("Command30");
  later.window.Click("Command27");
  // A new drawing has no files of its own to go by, so the ticks fall back on the settings, those
  // of the last save in the earlier session.
  EXPECT_EQ(dialog.Get<ui::CheckBox>("Check1").Value(), 0);  // as "dos" was saved
  EXPECT_EQ(dialog.Get<ui::CheckBox>("CheckSaveScreen").Value(), 1);
}

// A save that leaves an older NAME.tap or NAME.scr beside the listing says
// that they are out of date; what it wrote, or what is no file, is not named.
TEST_F(SaveDialog, OlderFilesOfTheNameLeftBesideAreSaidToBeOutOfDate) {
  // Four outcomes: both old files are left behind, the tape is written anew so that the screen
  // alone is named, a folder of that name does not count, and nothing is there. A name ending in a
  // slash asks the loop to make a folder.
  const struct {
    std::vector<std::string> there;
    int tape;
    std::string told;  // empty: nothing
  } cases[] = {
      {{"prog.tap", "prog.scr"},
       0,
       "  Los archivos prog.tap y prog.scr, que ya estaban junto al listado, no se han "
       "actualizado: ya no corresponden a lo guardado."},
      {{"prog.tap", "prog.scr"},
       1,
       "  El archivo prog.scr, que ya estaba junto al listado, no se ha actualizado: ya no "
       "corresponde a lo guardado."},
      {{"prog.tap/"}, 0, ""},
      {{}, 0, ""},
  };
  for (const auto& c : cases) {
    TestFolder here;
    for (const std::string& name : c.there) {
      if (name.ends_with('/')) {
        fs::create_directory(here / name);
      } else {
        WriteBytes(here / name, "from before");
      }
    }
    SetListing("\r\n10 CLS");
    ui::headless::HeadlessWindow& dialog = Open();
    dialog.Select("Dir1", here.Path().string());
    dialog.Get<ui::CheckBox>("Check1").SetValue(c.tape);
    dialog.Type("Text1", "prog");
    if (c.tape == 1) t.platform.QueueAnswer(ui::kYes);  // the old tape may be replaced
    // The question about the old tape is counted in beforehand, so that one message more is the
    // remark on the files left behind.
    const std::size_t before = Messages().size() + (c.tape == 1 ? 1 : 0);
    dialog.Click("Command1");
    // The remark does not count as a failure: the save is complete and the dialog closes.
    EXPECT_FALSE(dialog.IsShown());
    if (c.told.empty()) {
      EXPECT_EQ(Messages().size(), before) << c.there.size();
    } else {
      ASSERT_EQ(Messages().size(), before + 1) << c.told;
      EXPECT_EQ(Messages().back().text, c.told);
      EXPECT_EQ(Messages().back().title, "Advertencia - Plumio");
    }
    // Two names in a case mean that prog.scr was there, and it must be unchanged. In the other
    // cases the file is missing and reads as empty, which shows that none was made.
    EXPECT_EQ(ReadBytes(here / "prog.scr"), c.there.size() == 2 ? "from before" : "");
  }
  const texts::ScopedLanguage english(texts::Language::kEnglish);
  // The function is called directly for the English singular, which the cases above cover in
  // Spanish.
  EXPECT_EQ(OutOfDateMessage({"a.tap"}),
            "  The file a.tap, already beside the listing, has not been updated: it no longer "
            "matches what was saved.");
}

// Another editor saving the same name between this save's listing and its
// tape: the tape never goes beside a listing that is not this save's, or
// the user is told that it did; the drawing is not taken for saved.
TEST_F(SaveDialog, AnotherSaveBetweenTheListingAndTheTapeIsTold) {
  const std::string others = "10 PRINT \"the other editor\"\r\n";
  // The listing is changed either before the tape is written, and then no tape may appear, or just
  // after, when it is too late to hold it back and the user has to be told. The first is tried
  // with a new file in the old one's place and with the same file rewritten, as a check of one
  // kind could miss the other.
  const struct {
    Formsave::SaveStage stage;
    bool in_place;  // the other program rewrites the file itself, not a new one
    const char* told;
    const char* tape;  // what prog.tap holds after
  } cases[] = {
      {Formsave::SaveStage::kListingWritten, false, "No se ha escrito la cinta prog.tap", ""},
      {Formsave::SaveStage::kListingWritten, true, "No se ha escrito la cinta prog.tap", ""},
      {Formsave::SaveStage::kTapeWritten, false, "La cinta prog.tap que se acaba de escribir",
       "ours"},
  };
  for (const auto& c : cases) {
    TestFolder here;
    SetListing("\r\n10 CLS");
    ui::headless::HeadlessWindow& dialog = Open();
    dialog.Select("Dir1", here.Path().string());
    dialog.Get<ui::CheckBox>("Check1").SetValue(1);
    dialog.Type("Text1", "prog");
    // The hook runs inside the save, in the click on Command1 below, and plays the other program
    // at the one stage the case asks for; at the other stages it does nothing.
    Dialog().BetweenSaveSteps = [&](Formsave::SaveStage stage) {
      if (stage != c.stage) return;
      if (c.in_place) {
        WriteBytes(here / "prog.asc", others);
      } else {
        ASSERT_TRUE(WriteWholeFile(here / "prog.asc", others));
      }
    };
    const std::size_t before = Messages().size();
    dialog.Click("Command1");
    // The hook refers to this turn's folder and case, so it must be gone before they are; the
    // undisturbed save after the loop also needs it cleared.
    Dialog().BetweenSaveSteps = nullptr;
    // The other program's listing stands: this save neither writes over it nor puts its own back.
    EXPECT_EQ(ReadBytes(here / "prog.asc"), others);
    const std::string tape = ReadBytes(here / "prog.tap");
    // Any content at all counts as "ours"; this tells whether a tape was written, not what is on
    // it.
    EXPECT_EQ(tape.empty() ? "" : "ours", std::string(c.tape));
    ASSERT_EQ(Messages().size(), before + 1);
    EXPECT_NE(Messages().back().text.find("otro programa ha cambiado"), std::string::npos);
    EXPECT_NE(Messages().back().text.find(c.told), std::string::npos) << Messages().back().text;
    EXPECT_NE(Messages().back().text.find(here / "prog.asc"), std::string::npos);
    EXPECT_TRUE(dialog.IsShown());
    // The listing on disk is not the editor's, so the drawing must still count as unsaved, and the
    // status line must not claim otherwise.
    EXPECT_TRUE(t.editor.Files().ListingChangedSinceSave());
    EXPECT_EQ(t.Caption("LabelStatusMessage").find("Guardado"), std::string::npos);
    dialog.Click("Command2");
  }
  // Undisturbed, the same save writes both and checks nothing aloud.
  TestFolder here;
  ui::headless::HeadlessWindow& dialog = Open();
  dialog.Select("Dir1", here.Path().string());
  dialog.Get<ui::CheckBox>("Check1").SetValue(1);
  dialog.Type("Text1", "prog");
  const std::size_t before = Messages().size();
  dialog.Click("Command1");
  // Neither a question nor a warning: the folder is new, and the check between the steps is silent
  // when nothing has changed.
  EXPECT_EQ(Messages().size(), before);
  EXPECT_EQ(here.Names(), "prog.asc|prog.tap");
}

// A link is written through: the question names the file it leads to, and
// a link that leads to no file yet asks too, since the save would create
// that file.
TEST_F(SaveDialog, ALinkIsAskedAboutByTheFileItLeadsTo) {
  TestFolder elsewhere;
  const std::string target = elsewhere / "file";
  SetListing("\r\n10 CLS");
  // Saves under the name with one answer queued and gives back the question asked. It then closes
  // a dialog that a No left open, so that the next call starts with a freshly loaded one.
  const auto save = [&](const std::string& name, int tape, ui::Answer answer) {
    ui::headless::HeadlessWindow& dialog = Open();
    dialog.Get<ui::CheckBox>("Check1").SetValue(tape);
    dialog.Type("Text1", name);
    t.platform.QueueAnswer(answer);
    const std::size_t before = Messages().size();
    dialog.Click("Command1");
    EXPECT_EQ(Messages().size(), before + 1) << name;
    // The EXPECT above does not stop the lambda, so a missing question gives an empty text here
    // instead of a read past the end of the list.
    const std::string asked = Messages().size() > before ? Messages()[before].text : "";
    if (dialog.IsShown()) dialog.Click("Command2");
    return asked;
  };
  WriteBytes(target, "someone's file");
  fs::create_symlink(target, folder / "victim.asc");
  EXPECT_EQ(save("victim", 0, ui::kNo), "El archivo victim.asc es un enlace a " + target +
                                            ", que ya existe.\r\r¿Desea reemplazar " + target +
                                            "?");
  EXPECT_EQ(ReadBytes(target), "someone's file");

  // Dangling, through a relative link and a chain of two.
  fs::create_directory(folder / "sub");
  // A relative link is followed from the folder it stands in: "../sub/new.asc" within sub leads
  // back to sub/new.asc. The question has to show that plain path, not the steps on the way.
  fs::create_symlink("../sub/new.asc", folder / "sub/hop.asc");
  fs::create_symlink("sub/hop.asc", folder / "dangling.asc");
  const std::string created = folder / "sub/new.asc";
  EXPECT_EQ(save("dangling", 0, ui::kNo), "El archivo dangling.asc es un enlace a " + created +
                                              ", que no existe.\r\r¿Desea crear " + created + "?");
  EXPECT_FALSE(fs::exists(created));
  EXPECT_NE(save("dangling", 0, ui::kYes).find("¿Desea crear"), std::string::npos);
  EXPECT_EQ(ReadBytes(created), "10 CLS\r\n");
  // The file is created where the chain ends, and the link is still a link; it has not been
  // replaced by the listing.
  EXPECT_TRUE(fs::is_symlink(folder / "dangling.asc"));

  // Several files: each link named with the file it leads to.
  WriteBytes(folder / "both.asc", "old");
  fs::create_symlink(elsewhere / "tape", folder / "both.tap");
  // One file is plain and one a link to nothing yet, so a single question has to cover replacing
  // the first and creating the target of the second.
  EXPECT_EQ(save("both", 1, ui::kNo), "Ya existen los archivos both.asc y both.tap (un enlace a " +
                                          (elsewhere / "tape") +
                                          ", que no existe y se creará).\r\r¿Desea reemplazarlos?");
  EXPECT_FALSE(fs::exists(elsewhere / "tape"));
  const texts::ScopedLanguage english(texts::Language::kEnglish);
  // The earlier answer for this link was No, so its target still exists and the question is again
  // about replacing.
  EXPECT_EQ(save("victim", 0, ui::kNo), "The file victim.asc is a link to " + target +
                                            ", which already exists.\r\rDo you want to replace " +
                                            target + "?");
}

// A save that fails says why: the cause the system gave, in the
// interface's words.
TEST_F(SaveDialog, AFailedSaveSaysWhy) {
  WriteBytes(folder / "plain", "a file");
  fs::create_directory(folder / "taken.asc");
  // The two links point at each other, so following either one never reaches a file.
  fs::create_symlink("loop2.asc", folder / "loop1.asc");
  fs::create_symlink("loop1.asc", folder / "loop2.asc");
  const struct {
    const char* name;
    const char* why;
    const char* english;
  } cases[] = {
      {"taken", "Motivo: hay una carpeta con ese nombre.",
       "Reason: there is a folder of that name."},
      {"missing/prog", "Motivo: la carpeta no existe.", "Reason: the folder does not exist."},
      {"plain/prog", "Motivo: una parte de la ruta no es una carpeta.",
       "Reason: part of the path is not a folder."},
      {"loop1", "Motivo: los enlaces simbólicos forman un bucle y no llevan a ningún archivo.",
       "Reason: the symbolic links form a loop and lead to no file."},
  };
  for (const bool english : {false, true}) {
    // Filled just for the second round, and gone at the end of it, so the language is back to
    // Spanish for the full-disk check below.
    std::optional<texts::ScopedLanguage> language;
    if (english) language.emplace(texts::Language::kEnglish);
    for (const auto& c : cases) {
      ui::headless::HeadlessWindow& dialog = Open();
      dialog.Type("Text1", c.name);
      const std::size_t before = Messages().size();
      dialog.Click("Command1");
      // One message, the failure itself: the folder and the looping link bring up no question
      // about replacing them first.
      ASSERT_EQ(Messages().size(), before + 1) << c.name;
      EXPECT_NE(Messages().back().text.find(english ? c.english : c.why), std::string::npos)
          << Messages().back().text;
      EXPECT_TRUE(dialog.IsShown());
      dialog.Click("Command2");
    }
  }
  // The disk fills up while the listing is written.
  SetListing(Drawn(400));
  // The listing of 21,492 bytes cannot fit into 16,384, so the write starts and then fails. The
  // status is 1 if a prog.asc was left behind, and the text carries the message out for the
  // checks.
  const test_support::ChildRun full =
      test_support::RunOnSmallDisk(folder.Path(), 16384, [&](std::string& text) {
        SaveAs("prog");
        if (!Messages().empty()) text = Messages().back().text;
        return fs::exists(folder / "prog.asc") ? 1 : 0;
      });
  // Where such a small disk cannot be set up the test is skipped here, after the cases above have
  // been checked.
  if (!full.failure.empty()) GTEST_SKIP() << full.failure;
  EXPECT_EQ(full.status, 0) << "a part of the file was left";
  EXPECT_NE(full.text.find("Motivo: el disco está lleno."), std::string::npos) << full.text;
}

TEST_F(SaveDialog, TheBasinLinkOpensTheProgramsPage) {
  Open().Click("Label19");
  ASSERT_EQ(t.platform.WebPageRequests().size(), 1u);
  // Compared with the address the program itself holds, so the test need not change when that
  // does.
  EXPECT_EQ(t.platform.WebPageRequests()[0].address, t.editor.Program().WebPageAddress);
}

TEST_F(SaveDialog, AnUnreadableDriveAsksToRetryAndCancelFallsBackToC) {
  t.platform.SetDrives({"/", "/no-such-drive"});
  ui::headless::HeadlessWindow& dialog = Open();
  // Two answers for one choice: Retry tries the drive again, which fails and asks once more, and
  // Cancel then gives up. That makes two messages with the same text.
  t.platform.QueueAnswer(ui::kRetry);
  t.platform.QueueAnswer(ui::kCancel);
  dialog.Select("Drive1", "/no-such-drive");
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Messages()[0].title, "Advertencia - Plumio");
  EXPECT_EQ(Messages()[0].text,
            "No está disponible la Unidad /NO-SUCH-DRIVE\r\rAsegúrese que la Unidad esté cerrada");
  EXPECT_EQ(Messages()[0].buttons, ui::Buttons::RetryCancel);
  EXPECT_EQ(Messages()[0].icon, ui::Icon::Exclamation);
  EXPECT_EQ(Messages()[1].text, Messages()[0].text);
  // "C:" stands for the drive of the current folder, which can be read.
  EXPECT_EQ(dialog.Get<ui::DriveList>("Drive1").Drive(), "C:");
  // The folder list goes with the drive, so the dialog ends on a folder that can be read and stays
  // open for use.
  EXPECT_EQ(dialog.Get<ui::DirList>("Dir1").Path(), ui::CurrentFolder());
  EXPECT_TRUE(dialog.IsShown());
}

}  // namespace
}  // namespace output
