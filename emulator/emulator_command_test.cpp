// The emulator's command: words split without a shell, the tape put in.
#include "emulator/emulator_command.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "texts/scoped_language.h"

namespace emulator {
namespace {

TEST(ParseCommand, SplitsWordsAndPutsTheTapeIn) {
  const std::string tape = "/tmp/a b/prog.tap";
  const struct {
    const char* setting;
    Command command;
  } cases[] = {
      {"fuse-sdl", {"fuse-sdl", {tape}}},
      {"  fuse-sdl   --machine 48 %f ", {"fuse-sdl", {"--machine", "48", tape}}},
      {"fuse --tape=%f --no-sound", {"fuse", {"--tape=" + tape, "--no-sound"}}},
      {"'/opt/my emu/run' \"a \\\"b\\\" c\" x\\ y",
       {"/opt/my emu/run", {"a \"b\" c", "x y", tape}}},
      {"emu '%f' 100%%", {"emu", {"%f", "100%", tape}}},
      {"emu ; rm -rf ~ $(id) %f", {"emu", {";", "rm", "-rf", "~", "$(id)", tape}}},
  };
  for (const auto& c : cases) {
    const ParsedCommand parsed = ParseCommand(c.setting, tape);
    ASSERT_TRUE(parsed.command) << c.setting << ": " << parsed.error;
    EXPECT_EQ(*parsed.command, c.command) << c.setting;
  }
}

TEST(ParseCommand, RefusesWhatNamesNoProgram) {
  for (const char* setting : {"", "   ", "''", "emu \"unclosed %f", "'open"}) {
    const ParsedCommand parsed = ParseCommand(setting, "t.tap");
    EXPECT_FALSE(parsed.command) << setting;
    EXPECT_FALSE(parsed.error.empty()) << setting;
  }
}

TEST(ParseCommand, SaysWhyInTheLanguageInUse) {
  const texts::ScopedLanguage in(texts::Language::kEnglish);
  EXPECT_EQ(ParseCommand("  ", "t.tap").error, "There is no command for the emulator");
  EXPECT_EQ(ParseCommand("emu \"unclosed %f", "t.tap").error,
            "The emulator's command has a quote that is not closed");
}

TEST(FindProgram, LooksInEachFolderOfThePath) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("emu-path-" + std::to_string(::getpid()));
  fs::create_directories(root / "a");
  fs::create_directories(root / "b");
  const auto make = [](const fs::path& path, bool executable) {
    std::ofstream(path) << "#!/bin/sh\n";
    ::chmod(path.c_str(), executable ? 0755 : 0644);
  };
  make(root / "a" / "emu", false);  // not executable: passed over
  make(root / "b" / "emu", true);
  const std::string path = (root / "a").string() + ":" + (root / "b").string();
  EXPECT_EQ(FindProgram("emu", path), (root / "b" / "emu").string());
  EXPECT_EQ(FindProgram("other", path), std::nullopt);
  EXPECT_EQ(FindProgram((root / "b" / "emu").string(), ""), (root / "b" / "emu").string());
  EXPECT_EQ(FindProgram((root / "a" / "emu").string(), path), std::nullopt);
  fs::create_directories(root / "b" / "dir");
  EXPECT_EQ(FindProgram("dir", (root / "b").string()), std::nullopt) << "a folder is no program";
  fs::remove_all(root);
}

}  // namespace
}  // namespace emulator
