// "Probar en un emulador": the tape handed over, the command chosen and the
// messages when there is no tape or no emulator. Stand-in emulators (shell
// scripts) lie in a PATH of the test's own; the headless platform records
// the start.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>

#include "converter/command.h"
#include "converter/listing_reader.h"
#include "core/test_editor.h"
#include "output/test_folder.h"
#include "spectrum/snapshot.h"
#include "spectrum/test_roms.h"
#include "texts/scoped_language.h"

namespace core {
namespace {

namespace fs = std::filesystem;

// Gives the file's bytes unchanged, line ends included; a file that cannot be opened reads as
// empty.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Sets an environment variable for the test's length.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : name_(name) {
    // The old value is copied into a string before setenv, which may overwrite what getenv's
    // pointer refers to.
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedVariable() {
    // A variable that was not set is removed again, not left empty, since programs can tell the
    // two apart.
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  // A copy would restore the variable a second time, perhaps after someone else had set it.
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive this object; the fixture passes literals.
  const char* name_;
  std::optional<std::string> old_;
};

class EmulatorStart : public ::testing::Test {
 protected:
  // A stand-in emulator named `name` in the test's PATH.
  std::string StandIn(const std::string& name) {
    const std::string path = bin_ / name;
    // The script would write its arguments, one a line, to a file beside itself. The stream is a
    // temporary, closed at the end of this statement, so the file is complete before its
    // permissions change.
    std::ofstream(path) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\n";
    // Adds the execute permission, which a file made by ofstream lacks.
    fs::permissions(path, fs::perms::owner_all);
    return path;
  }
  // The private folders made for tapes.
  std::vector<fs::path> TapeFolders() const {
    std::vector<fs::path> folders;
    // Every entry counts, whatever its name, so an empty result means that nothing at all was left
    // behind.
    for (const auto& entry : fs::directory_iterator(temporary_.Path())) {
      folders.push_back(entry.path());
    }
    return folders;
  }
  const std::vector<ui::headless::StartedProgram>& Started() {
    return editor_->platform.StartedPrograms();
  }
  const std::vector<ui::headless::ShownMessage>& Messages() { return editor_->platform.Messages(); }
  TestEditor& Editor() { return *editor_; }

  // Declaration order matters: the folders must exist before the variables name them, and the
  // variables must be set before the editor is made. Destruction runs the other way round.
  output::testing::TestFolder bin_;
  output::testing::TestFolder temporary_;
  // PATH holds this one folder, so a Fuse installed on the computer that runs the tests cannot be
  // found.
  ScopedVariable path_{"PATH", bin_.Path().string()};
  // std::filesystem::temp_directory_path reads TMPDIR, which brings the tape folders here.
  ScopedVariable tmpdir_{"TMPDIR", temporary_.Path().string()};
  std::unique_ptr<TestEditor> editor_ = std::make_unique<TestEditor>();
};

TEST_F(EmulatorStart, F5HandsTheProgramsTapeToTheFirstFuseInPath) {
  StandIn("fuse-sdl");
  const std::string gtk = StandIn("fuse-gtk");
  Editor().TypeListing("Text3", "10 PLOT 10,10: DRAW 20,20");
  Editor().window.PressShortcut("F5");

  ASSERT_EQ(Started().size(), 1u);
  const ui::headless::StartedProgram start = Started()[0];  // a copy: the list grows below
  EXPECT_EQ(start.program, gtk);                            // fuse-gtk comes before fuse-sdl
  ASSERT_EQ(start.arguments.size(), 1u);
  const std::string& tape = start.arguments[0];
  EXPECT_EQ(fs::path(tape).filename(), "plumio.tap");
  EXPECT_EQ(fs::path(tape).parent_path(), start.working_folder);
  // The tape is the save's, in a folder of its own that only this user enters.
  EXPECT_EQ(ReadFile(tape),
            converter::ConvertListing("10 PLOT 10,10: DRAW 20,20\r\n", "plumio    ").tape);
  ASSERT_EQ(TapeFolders().size(), 1u);
  EXPECT_EQ(TapeFolders()[0], start.working_folder);
  EXPECT_EQ(fs::status(start.working_folder).permissions(), fs::perms::owner_all);
  EXPECT_TRUE(Messages().empty());

  // Another start gets a tape of its own; both go when the editor ends.
  Editor().editor.Spectrum().TryInEmulator();
  ASSERT_EQ(Started().size(), 2u);
  EXPECT_NE(Started()[1].arguments, start.arguments);
  EXPECT_EQ(TapeFolders().size(), 2u);
  editor_.reset();
  EXPECT_TRUE(TapeFolders().empty());
}

// A drawing saved under a name goes to the emulator under it too, as the
// Spectrum view loads it.
TEST_F(EmulatorStart, AfterASaveTheTapeCarriesTheSavedName) {
  StandIn("fuse-gtk");
  Editor().TypeListing("Text3", "10 PLOT 10,10");
  output::testing::TestFolder folder;
  Editor().window.Click("Command27");
  auto& dialog = Editor().platform.Window("Formsave");
  dialog.Select("Dir1", folder.Path().string());
  dialog.Type("Text1", "loop");
  dialog.Click("Command1");
  ASSERT_TRUE(fs::exists(folder.Path() / "loop.asc"));
  Editor().window.PressShortcut("F5");
  ASSERT_EQ(Started().size(), 1u);
  ASSERT_EQ(Started()[0].arguments.size(), 1u);
  const std::string& tape = Started()[0].arguments[0];
  EXPECT_EQ(fs::path(tape).filename(), "loop.tap");
  EXPECT_EQ(ReadFile(tape), converter::ConvertListing("10 PLOT 10,10\r\n", "loop      ").tape);
}

TEST_F(EmulatorStart, TheSettingGivesTheCommandWithTheTapeWhereItSays) {
  const std::string emulator = StandIn("mi emulador");
  StandIn("fuse-gtk");
  Editor().TypeListing("Text3", "10 PRINT 1");
  Editor().platform.SetSetting("emulator/command", "'mi emulador' --tape %f --machine 48");
  Editor().editor.Spectrum().TryInEmulator();

  ASSERT_EQ(Started().size(), 1u);
  EXPECT_EQ(Started()[0].program, emulator);
  const std::vector<std::string> expected = {
      "--tape", (fs::path(Started()[0].working_folder) / "plumio.tap").string(), "--machine", "48"};
  EXPECT_EQ(Started()[0].arguments, expected);
}

// What stops a start, and what the message must name.
TEST_F(EmulatorStart, NoTapeOrNoEmulatorIsToldAndStartsNothing) {
  struct Case {
    const char* listing;
    std::optional<std::string> setting;
    bool fuse_installed;
    const char* told;
  };
  const Case cases[] = {
      {"10 PRINT 1", std::nullopt, false, "fuse-emulator-gtk"},
      {"10 PRINT 1", "", false, "fuse-emulator-gtk"},  // an empty setting is none
      {"", std::nullopt, true, "no tiene ninguna línea numerada"},
      {"12000 PRINT 1", std::nullopt, true, "del 1 al 9999"},
      // Numbered as the code box shows it, below its empty first line.
      {"\r\n10 PRINT 1\r\nPRINT 2", std::nullopt, true, "la línea 3 del listado"},
      {"10 PRINT 1", "xspect %f", true, "No se encuentra el programa xspect"},
      {"10 PRINT 1", "fuse-gtk 'sin cerrar", true, "no sirve"},
  };
  StandIn("fuse-sdl");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.listing) + " / " + c.setting.value_or("(no setting)"));
    if (!c.fuse_installed) fs::remove(bin_ / "fuse-sdl");
    editor_ = std::make_unique<TestEditor>();
    if (c.setting) Editor().platform.SetSetting("emulator/command", *c.setting);
    Editor().TypeListing("Text3", c.listing);
    Editor().editor.Spectrum().TryInEmulator();
    EXPECT_TRUE(Started().empty());
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].text.find(c.told), std::string::npos) << Messages()[0].text;
    EXPECT_TRUE(TapeFolders().empty());
    if (!c.fuse_installed) StandIn("fuse-sdl");
  }
}

TEST_F(EmulatorStart, AnEmulatorThatDoesNotStartIsTold) {
  StandIn("fuse");
  Editor().TypeListing("Text3", "10 PRINT 1");
  Editor().platform.SetStartProgramResult(false);
  Editor().editor.Spectrum().TryInEmulator();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(Messages()[0].text.find("No se ha podido iniciar"), std::string::npos);
}

// Each message is one sentence of the language in use, with the package,
// the setting and the program in their places.
TEST_F(EmulatorStart, TellsWholeSentencesInEitherLanguage) {
  struct Case {
    std::optional<std::string> setting;
    const char* spanish;
    const char* english;
  };
  const Case cases[] = {
      {std::nullopt,
       "  No se ha encontrado ningún emulador de Spectrum.\r\r  Instale el paquete "
       "fuse-emulator-gtk (Fuse) o indique la orden de otro emulador en el ajuste "
       "emulator/command.",
       "  No Spectrum emulator was found.\r\r  Install the package fuse-emulator-gtk (Fuse), or "
       "give another emulator's command in the setting emulator/command."},
      {"xspect %f",
       "  No se encuentra el programa xspect, que el ajuste emulator/command indica como "
       "emulador.\r\r  Para usar Fuse, instale el paquete fuse-emulator-gtk y borre ese ajuste.",
       "  The program xspect, which the setting emulator/command names as the emulator, cannot be "
       "found.\r\r  To use Fuse, install the package fuse-emulator-gtk and delete that setting."},
      {"fuse-gtk 'sin cerrar",
       "  La orden del ajuste emulator/command (fuse-gtk 'sin cerrar) no sirve: La orden del "
       "emulador tiene unas comillas sin cerrar",
       "  The command in the setting emulator/command (fuse-gtk 'sin cerrar) cannot be used: The "
       "emulator's command has a quote that is not closed"},
  };
  for (const texts::Language language : {texts::Language::kSpanish, texts::Language::kEnglish}) {
    const bool english = language == texts::Language::kEnglish;
    const texts::ScopedLanguage in(language);
    for (const Case& c : cases) {
      editor_ = std::make_unique<TestEditor>();
      if (c.setting) Editor().platform.SetSetting("emulator/command", *c.setting);
      Editor().TypeListing("Text3", "10 PRINT 1");
      Editor().editor.Spectrum().TryInEmulator();
      ASSERT_EQ(Messages().size(), 1u);
      EXPECT_EQ(Messages()[0].text, english ? c.english : c.spanish);
    }
    // A start says so in the status line.
    StandIn("fuse-gtk");
    editor_ = std::make_unique<TestEditor>();
    Editor().TypeListing("Text3", "10 PRINT 1");
    Editor().editor.Spectrum().TryInEmulator();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Editor().Caption("LabelStatusMessage"),
              english ? "Tape plumio.tap opened in fuse-gtk; if it does not load by itself, "
                        "type LOAD \"\" in the emulator"
                      : "Cinta plumio.tap abierta en fuse-gtk; si no se carga sola, escriba LOAD "
                        "\"\" en el emulador");
    fs::remove(bin_ / "fuse-gtk");
  }
}

// With the editor's Spectrum, Fuse gets the program already loaded: a
// snapshot of that Spectrum just after LOAD "" took the tape, and the
// editor's ROM, so that it runs on whichever ROM Fuse itself has. A command
// of the user's own still gets the tape.
TEST_F(EmulatorStart, FuseGetsTheLoadedProgramOnTheEditorsRom) {
  std::optional<std::string> rom = spectrum::testing::RomPath("opense");
  if (!rom) rom = spectrum::testing::RomPath("original");
  if (!rom) GTEST_SKIP() << "no ROM here";
  ASSERT_EQ(Editor().UseSpectrum(*rom), "");
  StandIn("fuse-sdl");
  Editor().TypeListing("Text3", "10 BORDER 1: PLOT 10,10: DRAW 20,20");
  Editor().window.PressShortcut("F5");

  ASSERT_EQ(Started().size(), 1u);
  const ui::headless::StartedProgram start = Started()[0];
  const std::string snapshot = (fs::path(start.working_folder) / "plumio.z80").string();
  const std::vector<std::string> expected = {"--machine", "48",         "--rom-48",
                                             *rom,        "--snapshot", snapshot};
  EXPECT_EQ(start.arguments, expected);
  // The snapshot is the editor's Spectrum just after loading the tape F5
  // makes: read back on that ROM, the same machine.
  const spectrum::Spectrum* booted = spectrum::testing::Booted(*rom);
  ASSERT_NE(booted, nullptr);
  const std::string tape =
      converter::ConvertListing("10 BORDER 1: PLOT 10,10: DRAW 20,20\r\n", "plumio    ").tape;
  const std::optional<spectrum::Machine> loaded = booted->LoadTape(tape);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(ReadFile(snapshot), spectrum::Z80Snapshot(*loaded));
  EXPECT_TRUE(
      ReadFile(snapshot).find(
          converter::ReadListing("10 BORDER 1: PLOT 10,10: DRAW 20,20\r\n").program.bytes) !=
      std::string::npos)
      << "the program is in the snapshot's memory";
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Editor().Caption("LabelStatusMessage"),
            "Programa cargado en fuse-sdl desde la instantánea plumio.z80, con " +
                std::string(fs::path(*rom).filename() == "opense.rom" ? "OpenSE BASIC"
                                                                      : "ROM original 48K"));

  // The user's own command: the tape, where the command puts it.
  Editor().platform.SetSetting("emulator/command", "fuse-sdl --tape %f");
  Editor().editor.Spectrum().TryInEmulator();
  ASSERT_EQ(Started().size(), 2u);
  const std::vector<std::string> own = {
      "--tape", (fs::path(Started()[1].working_folder) / "plumio.tap").string()};
  EXPECT_EQ(Started()[1].arguments, own);
  EXPECT_EQ(Editor().Caption("LabelStatusMessage"), "Cinta plumio.tap entregada a fuse-sdl");
}

}  // namespace
}  // namespace core
