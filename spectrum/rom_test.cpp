// Choosing and reading the ROM, and ROM files that cannot be used; the
// report's wording.
#include "spectrum/rom.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "spectrum/report.h"
#include "spectrum/spectrum.h"
#include "spectrum/test_roms.h"
#include "test_support/child_process.h"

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

// Anything that is not a plain file of exactly 16384 bytes is refused from
// its stat, unread: a named pipe (opening one waits for a writer for ever),
// /dev/zero (it never ends), a file of 1 GB (sparse: no room on the disk),
// a folder, a loop of links, a file that is not there.
TEST_F(RomFiles, AFileThatIsNoRomIsRefusedUnreadWithItsReason) {
  using Kind = RomFailure::Kind;
  using Problem = converter::FileCheck::Problem;
  const std::string fifo = (folder_ / "pipe.rom").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
  const std::string huge = Write("huge.rom", "");
  ASSERT_EQ(truncate(huge.c_str(), off_t{1} << 30), 0);
  const std::string loop = (folder_ / "loop.rom").string();
  fs::create_symlink("loop.rom", loop);
  const struct {
    std::string path;
    Kind kind;
    Problem problem;
    std::size_t size;
  } cases[] = {
      {(folder_ / "missing.rom").string(), Kind::kUnreadable, Problem::kMissing, 0},
      {loop, Kind::kUnreadable, Problem::kLinkLoop, 0},
      {folder_.string(), Kind::kFolder, Problem::kFolder, 0},
      {fifo, Kind::kNotAFile, Problem::kNamedPipe, 0},
      {"/dev/zero", Kind::kNotAFile, Problem::kDevice, 0},
      {huge, Kind::kWrongSize, Problem::kNone, std::size_t{1} << 30},
      {Write("short.rom", std::string(10, '\0')), Kind::kWrongSize, Problem::kNone, 10},
      {Write("long.rom", std::string(kRomBytes + 1, '\0')), Kind::kWrongSize, Problem::kNone,
       kRomBytes + 1},
  };
  for (const auto& c : cases) {
    // In a child, stopped should it wait on the pipe or read on and on.
    const test_support::ChildRun run = test_support::RunWithin(10, [&](std::string& text) {
      const RomLoad load = LoadRom(c.path);
      const BootResult boot = Spectrum::Boot(c.path);
      text = load.failure.path + "|" + std::to_string(load.failure.size) + "|" +
             std::to_string(static_cast<int>(load.failure.file.problem)) + "|" +
             std::to_string(static_cast<int>(boot.failure.kind)) + "|" +
             (load.rom == nullptr && boot.spectrum == nullptr ? "refused" : "used");
      return static_cast<int>(load.failure.kind);
    });
    ASSERT_EQ(run.failure, "") << c.path;
    EXPECT_EQ(run.status, static_cast<int>(c.kind)) << c.path;
    EXPECT_EQ(run.text, c.path + "|" + std::to_string(c.size) + "|" +
                            std::to_string(static_cast<int>(c.problem)) + "|" +
                            std::to_string(static_cast<int>(c.kind)) + "|refused");
  }
  EXPECT_EQ(LoadRom(cases[0].path).failure.reason, "No such file or directory");
  EXPECT_EQ(LoadRom(loop).failure.reason, "Too many levels of symbolic links");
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
