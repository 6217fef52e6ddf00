// The save dialog on the headless window system: the files it writes, the
// converter it starts, and what it does when either fails.
#include "output/formsave.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/test_editor.h"
#include "output/test_folder.h"
#include "test_support/unprivileged.h"
#include "ui/file_system.h"

namespace output {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TestFolder;
using testing::WriteBytes;

constexpr ui::Rgb kWhite{255, 255, 255};
constexpr ui::Rgb kLightOrange{255, 224, 192};

struct SaveDialog : ::testing::Test {
  // Opens the dialog (the save button) and moves it to the test's folder.
  ui::headless::HeadlessWindow& Open() {
    t.window.Click("Command27");
    auto& dialog = t.platform.Window("Formsave");
    if (dialog.Get<ui::DirList>("Dir1").Path() != folder.Path().string()) {
      dialog.Select("Dir1", folder.Path().string());
    }
    return dialog;
  }
  void SaveAs(const std::string& name) {
    ui::headless::HeadlessWindow& dialog = Open();
    dialog.Type("Text1", name);
    dialog.Click("Command1");
  }
  Formsave& Dialog() { return *t.editor.SaveDialog(); }
  void SetListing(const std::string& text) { t.Box("Text3").SetText(text); }
  const std::vector<ui::headless::ShownMessage>& Messages() { return t.platform.Messages(); }

  core::TestEditor t;
  TestFolder folder;
};

TEST_F(SaveDialog, OpensModallyWithItsControls) {
  ui::headless::HeadlessWindow& dialog = Open();
  EXPECT_EQ(dialog.Caption(), " Plumio - Guardar código BASIC en archivo ASCII, TAP ...");
  EXPECT_TRUE(dialog.IsModal());
  EXPECT_THROW(t.window.Click("Command35"), std::runtime_error);
  EXPECT_EQ(dialog.Get<ui::FileList>("File1").Pattern(), "*.asc;*.tap");
  EXPECT_EQ(dialog.Get<ui::FileList>("File1").Path(), folder.Path().string());
  EXPECT_EQ(dialog.Get<ui::Control>("Check1").Caption(), "  Agregar formato .TAP");
  EXPECT_EQ(dialog.Get<ui::CheckBox>("Check1").Value(), 0);
  EXPECT_EQ(dialog.Get<ui::Control>("Command1").Caption(), "&Guardar");
  EXPECT_EQ(dialog.Get<ui::Control>("Command2").Caption(), "&Cancelar");
  EXPECT_EQ(dialog.Get<ui::Control>("Label1").Caption(), "Nombre del archivo:");
  EXPECT_EQ(dialog.Get<ui::Control>("Frame1").Caption(),
            "Seleccione la ubicación para guardar el archivo de código ZX-BASIC");
  EXPECT_EQ(dialog.Get<ui::Control>("Label2").Caption(),
            "       Los ficheros almacenados en formato ASCII contienen el código BASIC generado  "
            "por el editor Tramolux. Para cargar dicho código en un emulador o máquina real, "
            "deberá convertirlos al formato adecuado mediante la aplicación gratuita BASin.");
  EXPECT_EQ(dialog.Get<ui::Control>("Label19").Caption(),
            "Descargue BASin para convertir a otros formatos ...");
  auto& name = dialog.Get<ui::TextBox>("Text1");
  EXPECT_EQ(name.Text(), "");
  EXPECT_EQ(name.BackColour(), kWhite);
  name.SetFocus();
  EXPECT_EQ(name.BackColour(), kLightOrange);
  dialog.Get<ui::Control>("Check1").SetFocus();
  EXPECT_EQ(name.BackColour(), kWhite);
}

TEST_F(SaveDialog, NameRulesAndTheFileItWrites) {
  const struct {
    const char* typed;
    const char* file;
  } cases[] = {{"prog", "prog.asc"},
               {"prog.ASC", "prog.ASC"},
               {"prog.tap", "prog.tap.asc"},
               {"  blanks  ", "blanks.asc"}};
  SetListing("\r\n10 PLOT 1,2\r\n20 REM Año 5 €");
  for (const auto& c : cases) {
    SaveAs(c.typed);
    EXPECT_EQ(ReadBytes(folder / c.file), "\r\n10 PLOT 1,2\r\n20 REM A\xF1o 5 ?\r\n") << c.typed;
    EXPECT_EQ(Dialog().SaveFileName, folder / c.file);
    EXPECT_FALSE(t.platform.Window("Formsave").IsShown());
  }
  EXPECT_EQ(folder.Names(), "blanks.asc|prog.ASC|prog.asc|prog.tap.asc");
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(t.platform.StartedPrograms().empty());
}

TEST_F(SaveDialog, AnEmptyListingGivesTwoBytes) {
  SaveAs("empty");
  EXPECT_EQ(ReadBytes(folder / "empty.asc"), "\r\n");
}

TEST_F(SaveDialog, ComesBackAsItWasAndAnEmptyNameWritesThePreviousFileAgain) {
  SetListing("\r\n10 REM first");
  SaveAs("prog");
  t.platform.Window("Formsave").Get<ui::CheckBox>("Check1").SetValue(1);
  SetListing("\r\n10 REM second");
  ui::headless::HeadlessWindow& dialog = Open();
  EXPECT_EQ(dialog.Get<ui::TextBox>("Text1").Text(), "prog");
  EXPECT_EQ(dialog.Get<ui::CheckBox>("Check1").Value(), 1);
  dialog.Get<ui::CheckBox>("Check1").SetValue(0);
  // Another folder and no name: the previous file is written again.
  fs::create_directory(folder.Path() / "other");
  dialog.Select("Dir1", "other");
  dialog.Type("Text1", "");
  dialog.Click("Command1");
  EXPECT_EQ(ReadBytes(folder / "prog.asc"), "\r\n10 REM second\r\n");
  EXPECT_TRUE(fs::is_empty(folder.Path() / "other"));
  EXPECT_FALSE(dialog.IsShown());
}

TEST_F(SaveDialog, WithoutANameAndNoEarlierSaveNothingHappens) {
  ui::headless::HeadlessWindow& dialog = Open();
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
  EXPECT_EQ(dialog.Get<ui::FileList>("File1").Files(), std::vector<std::string>{"old.ASC"});
  dialog.Select("File1", "old.ASC");
  EXPECT_EQ(dialog.Get<ui::TextBox>("Text1").Text(), "old.ASC");
  dialog.DblClick("File1");
  EXPECT_EQ(ReadBytes(folder / "old.ASC"), "\r\n10 REM new\r\n");
  EXPECT_FALSE(dialog.IsShown());
}

TEST_F(SaveDialog, CancelAndTheCloseBoxUnloadIt) {
  SaveAs("prog");
  ui::headless::HeadlessWindow& dialog = Open();
  dialog.Get<ui::CheckBox>("Check1").SetValue(1);
  dialog.Click("Command2");
  EXPECT_FALSE(dialog.IsShown());
  EXPECT_EQ(Dialog().SaveFileName, "");
  EXPECT_FALSE(Dialog().Loaded());
  // Loaded again from its start state: nothing to save without a name.
  t.window.Click("Command27");
  EXPECT_EQ(dialog.Get<ui::TextBox>("Text1").Text(), "");
  EXPECT_EQ(dialog.Get<ui::CheckBox>("Check1").Value(), 0);
  EXPECT_EQ(dialog.Get<ui::DirList>("Dir1").Path(), fs::current_path().string());
  dialog.Click("Command1");
  EXPECT_TRUE(dialog.IsShown());

  dialog.Select("Dir1", folder.Path().string());
  dialog.Type("Text1", "again");
  dialog.Click("Command1");
  Open();
  dialog.UserClose();
  EXPECT_EQ(Dialog().SaveFileName, "");
}

TEST_F(SaveDialog, AFileThatCannotBeWrittenIsReportedAndTheDialogStaysOpen) {
  SaveAs("prog");
  const std::string before = Dialog().SaveFileName;
  fs::create_directory(folder.Path() / "taken.asc");
  for (const char* name : {"missing/prog", "taken"}) {
    ui::headless::HeadlessWindow& dialog = Open();
    dialog.Type("Text1", name);
    dialog.Click("Command1");
    EXPECT_TRUE(dialog.IsShown());
    ASSERT_FALSE(Messages().empty());
    const ui::headless::ShownMessage& shown = Messages().back();
    EXPECT_EQ(shown.title, "Adevertencia! - Plumio");
    EXPECT_NE(shown.text.find(folder / (std::string(name) + ".asc")), std::string::npos);
    EXPECT_NE(shown.text.find("No se ha podido guardar"), std::string::npos);
    EXPECT_EQ(shown.buttons, ui::Buttons::Ok);
    EXPECT_EQ(Dialog().SaveFileName, before);
    dialog.Click("Command2");
    SaveAs("prog");
  }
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
  const test_support::UnprivilegedRun saved =
      test_support::RunUnprivileged([&](std::string& title) {
        if (!testing::CannotCreateIn(folder.Path())) return int{kUnbound};
        try {
          SetListing("\r\n10 REM new");
          SaveAs("prog");
        } catch (const std::exception& error) {
          title = error.what();
          return int{kThrew};
        }
        if (!Messages().empty()) title = Messages()[0].title;
        return (t.platform.Window("Formsave").IsShown() ? 0 : int{kClosed}) |
               (Messages().size() == 1 ? 0 : int{kNotOneMessage});
      });
  ASSERT_EQ(saved.failure, "");
  ASSERT_EQ(saved.status, 0) << "1 closed, 2 not one message, 4 threw, 8 unbound: " << saved.text;
  EXPECT_EQ(saved.text, "Adevertencia! - Plumio");
  EXPECT_EQ(ReadBytes(folder / "prog.asc"), "\r\n10 REM old\r\n");
  EXPECT_EQ(folder.Names(), "prog.asc");
}

TEST_F(SaveDialog, TheConverterGetsThePathsAsTheyAreWithoutAShell) {
  const char* const names[] = {"mi programa", "say \"hi\" it's", "a; rm -rf x", "$(touch y) `z`",
                               "prog.ASC"};
  for (const char* name : names) {
    ui::headless::HeadlessWindow& dialog = Open();
    dialog.Get<ui::CheckBox>("Check1").SetValue(1);
    dialog.Type("Text1", name);
    dialog.Click("Command1");
    const std::string asc = Dialog().SaveFileName;
    ASSERT_TRUE(fs::exists(asc)) << name;
    const ui::headless::StartedProgram& started = t.platform.StartedPrograms().back();
    EXPECT_EQ(started.program, "lintap.dll");
    ASSERT_EQ(started.arguments.size(), 2u);
    EXPECT_EQ(started.arguments[0], asc);
    EXPECT_EQ(started.arguments[1], asc.substr(0, asc.size() - 4) + ".tap");
    EXPECT_EQ(started.working_folder, folder.Path().string());
    EXPECT_FALSE(dialog.IsShown());
  }
  EXPECT_EQ(t.platform.StartedPrograms()[0].arguments[1], folder / "mi programa.tap");
  EXPECT_EQ(t.platform.StartedPrograms()[4].arguments[1], folder / "prog.tap");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(SaveDialog, TheConverterBesideTheEditorComesFirst) {
  TestFolder programs;
  t.platform.SetProgramFolder(programs.Path().string());
  SaveAs("prog");  // no conversion asked for
  EXPECT_TRUE(t.platform.StartedPrograms().empty());
  for (bool installed : {false, true}) {
    if (installed) WriteBytes(programs / "lintap.dll", "");
    ui::headless::HeadlessWindow& dialog = Open();
    dialog.Get<ui::CheckBox>("Check1").SetValue(1);
    dialog.Click("Command1");
    EXPECT_EQ(t.platform.StartedPrograms().back().program,
              installed ? programs / "lintap.dll" : std::string("lintap.dll"));
  }
}

TEST_F(SaveDialog, AConverterThatCannotStartIsReportedAfterTheFileIsWritten) {
  t.platform.SetStartProgramResult(false);
  SetListing("\r\n10 REM x");
  ui::headless::HeadlessWindow& dialog = Open();
  dialog.Get<ui::CheckBox>("Check1").SetValue(1);
  dialog.Type("Text1", "prog");
  dialog.Click("Command1");
  EXPECT_EQ(ReadBytes(folder / "prog.asc"), "\r\n10 REM x\r\n");
  EXPECT_TRUE(dialog.IsShown());
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].title, "Adevertencia! - Plumio");
  EXPECT_EQ(Messages()[0].text,
            "  Se ha producido un error inesperado en la conversión del código al formato .TAP "
            "\r\r  Prueba a descargar de la última versión de PLUMIO desde la web oficial del "
            "programa disponible en:\r\r                   " +
                t.editor.Program().WebPageAddress);
  EXPECT_EQ(Messages()[0].buttons, ui::Buttons::Ok);
  EXPECT_EQ(Messages()[0].icon, ui::Icon::None);
}

TEST_F(SaveDialog, TheBasinLinkOpensTheProgramsPage) {
  Open().Click("Label19");
  ASSERT_EQ(t.platform.WebPageRequests().size(), 1u);
  EXPECT_EQ(t.platform.WebPageRequests()[0].address, t.editor.Program().WebPageAddress);
}

TEST_F(SaveDialog, AnUnreadableDriveAsksToRetryAndCancelFallsBackToC) {
  t.platform.SetDrives({"/", "/no-such-drive"});
  ui::headless::HeadlessWindow& dialog = Open();
  t.platform.QueueAnswer(ui::kRetry);
  t.platform.QueueAnswer(ui::kCancel);
  dialog.Select("Drive1", "/no-such-drive");
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Messages()[0].title, "Adevertencia! - Tramolux");
  EXPECT_EQ(Messages()[0].text,
            "No está disponible la Unidad /NO-SUCH-DRIVE\r\rAsegúrese que la Unidad esté cerrada");
  EXPECT_EQ(Messages()[0].buttons, ui::Buttons::RetryCancel);
  EXPECT_EQ(Messages()[0].icon, ui::Icon::Exclamation);
  EXPECT_EQ(Messages()[1].text, Messages()[0].text);
  // "C:" stands for the drive of the current folder, which can be read.
  EXPECT_EQ(dialog.Get<ui::DriveList>("Drive1").Drive(), "C:");
  EXPECT_EQ(dialog.Get<ui::DirList>("Dir1").Path(), ui::CurrentFolder());
  EXPECT_TRUE(dialog.IsShown());
}

}  // namespace
}  // namespace output
