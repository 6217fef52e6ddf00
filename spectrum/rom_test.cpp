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

TEST_F(RomFiles, AFileThatIsNoRomIsRefusedWithItsReason) {
  using Kind = RomFailure::Kind;
  const struct {
    std::string path;
    Kind kind;
    std::size_t size;
  } cases[] = {
      {(folder_ / "missing.rom").string(), Kind::kUnreadable, 0},
      {folder_.string(), Kind::kFolder, 0},
      {Write("short.rom", std::string(10, '\0')), Kind::kWrongSize, 10},
      {Write("long.rom", std::string(kRomBytes + 1, '\0')), Kind::kWrongSize, kRomBytes + 1},
  };
  for (const auto& c : cases) {
    const RomLoad load = LoadRom(c.path);
    EXPECT_EQ(load.rom, nullptr) << c.path;
    EXPECT_EQ(load.failure.kind, c.kind) << c.path;
    EXPECT_EQ(load.failure.path, c.path);
    EXPECT_EQ(load.failure.size, c.size) << c.path;
    const BootResult boot = Spectrum::Boot(c.path);
    EXPECT_EQ(boot.spectrum, nullptr);
    EXPECT_EQ(boot.failure.kind, c.kind) << c.path;
  }
  EXPECT_FALSE(LoadRom(cases[0].path).failure.reason.empty()) << "the system's reason";
}

// 16 KB that never reach BASIC: the boot gives up within its budget.
TEST_F(RomFiles, ARomThatDoesNotStartBasicIsReported) {
  const std::string path = Write("junk.rom", std::string(kRomBytes, '\xFF'));
  const RomLoad load = LoadRom(path);
  ASSERT_NE(load.rom, nullptr);
  EXPECT_EQ(load.rom->kind, RomKind::kOther);
  const BootResult boot = Spectrum::Boot(load.rom, {SecondsToTStates(2)});
  EXPECT_EQ(boot.spectrum, nullptr);
  EXPECT_EQ(boot.failure.kind, RomFailure::Kind::kNoBasic);
  EXPECT_EQ(boot.failure.path, path);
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
    ASSERT_NE(load.rom, nullptr) << *path;
    EXPECT_EQ(load.rom->kind, which == "original" ? RomKind::kOriginal : RomKind::kOpenSe);
  }
}

TEST(Reports, ReadAsThe48KPrintsThem) {
  const struct {
    Report report;
    std::string text;
  } cases[] = {
      {{0, 238, 21, ""}, "0 OK, 238:21"},
      {{9, 8999, 1, ""}, "9 STOP statement, 8999:1"},
      {{11, 24, 1, "B Integer out of range, 24:1"}, "B Integer out of range, 24:1"},
      {{27, 0, 1, ""}, "R Tape loading error, 0:1"},
      // A code with no message: what the ROM printed for it.
      {{29, 5, 2, "T \u00A9 1982 Sinclair Research Ltd, 5:2"},
       "T \u00A9 1982 Sinclair Research Ltd, 5:2"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.report.Text(), c.text);
  EXPECT_TRUE((Report{9, 1, 1, ""}.Normal()));
  EXPECT_FALSE((Report{11, 1, 1, ""}.Normal()));
}

}  // namespace
}  // namespace spectrum
