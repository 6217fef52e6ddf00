// Choosing and reading the ROM, and ROM files that cannot be used; the
// report's wording.
#include "spectrum/rom.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "spectrum/report.h"
#include "spectrum/spectrum.h"
#include "spectrum/test_roms.h"

namespace spectrum {
namespace {

namespace fs = std::filesystem;

class RomFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("plumio-rom-test-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  std::string Write(const std::string& name, const std::string& bytes) const {
    const fs::path path = folder_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }
  fs::path folder_;
};

TEST_F(RomFiles, AFileThatIsNoRomIsNamedInItsError) {
  const struct {
    std::string path, says;
  } cases[] = {
      {(folder_ / "missing.rom").string(), "No se puede leer la ROM"},
      {folder_.string(), "es una carpeta"},
      {Write("short.rom", std::string(10, '\0')), "tiene 10 bytes; una ROM de 48K tiene 16384"},
      {Write("long.rom", std::string(kRomBytes + 1, '\0')), "tiene 16385 bytes"},
  };
  for (const auto& c : cases) {
    const RomLoad load = LoadRom(c.path);
    EXPECT_EQ(load.rom, nullptr) << c.path;
    EXPECT_NE(load.error.find(c.path), std::string::npos) << load.error;
    EXPECT_NE(load.error.find(c.says), std::string::npos) << load.error;
    const BootResult boot = Spectrum::Boot(c.path);
    EXPECT_EQ(boot.spectrum, nullptr);
    EXPECT_EQ(boot.error, load.error);
  }
}

// 16 KB that never reach BASIC: the boot gives up within its budget.
TEST_F(RomFiles, ARomThatDoesNotStartBasicIsReported) {
  const std::string path = Write("junk.rom", std::string(kRomBytes, '\xFF'));
  const RomLoad load = LoadRom(path);
  ASSERT_NE(load.rom, nullptr);
  EXPECT_EQ(load.rom->name, "ROM junk.rom");
  const BootResult boot = Spectrum::Boot(load.rom, {SecondsToTStates(2)});
  EXPECT_EQ(boot.spectrum, nullptr);
  EXPECT_EQ(boot.error, "La ROM " + path + " no arranca el BASIC de un Spectrum 48K");
}

TEST(RomChoice, TheEnvironmentChoosesTheRom) {
  const char* before = std::getenv("PLUMIO_ROM");
  const std::string kept = before != nullptr ? before : "";
  ::setenv("PLUMIO_ROM", "/elsewhere/mine.rom", 1);
  EXPECT_EQ(ChosenRomPath(), "/elsewhere/mine.rom");
  EXPECT_EQ(ChosenRomPath("/kept/in/settings.rom"), "/elsewhere/mine.rom");  // the variable wins
  ::setenv("PLUMIO_ROM", "", 1);
  EXPECT_EQ(ChosenRomPath("/kept/in/settings.rom"), "/kept/in/settings.rom");
  const std::string chosen = ChosenRomPath();
  EXPECT_EQ(chosen, fs::exists(kOriginalRomPath) ? kOriginalRomPath : kOpenSeRomPath);
  if (before != nullptr) {
    ::setenv("PLUMIO_ROM", kept.c_str(), 1);
  } else {
    ::unsetenv("PLUMIO_ROM");
  }
}

TEST(RomChoice, KnownRomsAreNamedByTheirContents) {
  for (const std::string which : {"original", "opense"}) {
    const auto path = testing::RomPath(which);
    if (!path) continue;
    const RomLoad load = LoadRom(*path);
    ASSERT_NE(load.rom, nullptr) << load.error;
    EXPECT_EQ(load.rom->name, which == "original" ? "ROM original 48K" : "OpenSE BASIC");
  }
}

TEST(Reports, ReadAsThe48KPrintsThem) {
  const struct {
    Report report;
    std::string text;
  } cases[] = {
      {{0, 238, 21}, "0 OK, 238:21"},
      {{9, 8999, 1}, "9 STOP statement, 8999:1"},
      {{11, 24, 1}, "B Integer out of range, 24:1"},
      {{27, 0, 1}, "R Tape loading error, 0:1"},
      {{28, 5, 2}, "S Unknown report, 5:2"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.report.Text(), c.text);
  EXPECT_TRUE((Report{9, 1, 1}.Normal()));
  EXPECT_FALSE((Report{11, 1, 1}.Normal()));
}

}  // namespace
}  // namespace spectrum
