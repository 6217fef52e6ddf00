// The listing file's name, bytes and the way it is written.
#include "files/listing_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>

#include "output/test_folder.h"
#include "test_support/child_process.h"
#include "test_support/unprivileged.h"

namespace output {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TestFolder;
using testing::WriteBytes;

TEST(ListingFilePath, NameRules) {
  const struct {
    const char* folder;
    const char* typed;
    const char* path;
  } cases[] = {
      {"/work", "prog", "/work/prog.asc"},
      {"/work", "prog.ASC", "/work/prog.ASC"},
      {"/work", "prog.Asc", "/work/prog.Asc"},
      {"/work", "prog.tap", "/work/prog.tap.asc"},
      {"/work", "  prog  ", "/work/prog.asc"},
      {"/work", "mi prog", "/work/mi prog.asc"},
      {"/work", ".asc", "/work/.asc"},
      {"/", "prog", "/prog.asc"},  // the separator is not doubled
      {"/work", "", ""},
      {"/work", "   ", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ListingFilePath(c.folder, c.typed), c.path) << c.typed;
  }
}

TEST(ListingFilePath, TheTapeImageReplacesTheEnding) {
  EXPECT_EQ(TapePath("/work/prog.asc"), "/work/prog.tap");
  EXPECT_EQ(TapePath("/work/prog.ASC"), "/work/prog.tap");
  EXPECT_EQ(TapePath("/work/prog.tap.asc"), "/work/prog.tap.tap");
}

// The file starts with its first line: the code box's line break before it
// is not written (zmakebas refuses a file that starts with an empty line).
TEST(ListingFileBytes, SingleByteLatin1FromTheFirstLineThenCrLf) {
  EXPECT_EQ(ListingFileBytes(""), "");
  EXPECT_EQ(ListingFileBytes("\r\n"), "");
  EXPECT_EQ(ListingFileBytes("\r\n10 PRINT \"a\"\r\n20 STOP"), "10 PRINT \"a\"\r\n20 STOP\r\n");
  EXPECT_EQ(ListingFileBytes("10 PRINT \"a\""), "10 PRINT \"a\"\r\n");
  // Only the one break before the first line goes; an empty line typed
  // below it stays.
  EXPECT_EQ(ListingFileBytes("\r\n\r\n10 CLS"), "\r\n10 CLS\r\n");
  const struct {
    const char* utf8;
    const char* latin1;
  } cases[] = {
      {"Año ñ ü ¡", "A\xF1o \xF1 \xFC \xA1"},
      {"\xC2\xA0|\xC3\xBF", "\xA0|\xFF"},  // the ends of Latin-1
      {"5 €", "5 ?"},
      {"日本", "??"},
      {"\xFF|\xC3|\xE2\x82", "?|?|??"},  // no UTF-8: one "?" for each byte
      {"\xC0\xAF", "??"},                // an overlong form
  };
  for (const auto& c : cases) EXPECT_EQ(ToLatin1(c.utf8), c.latin1) << c.utf8;
}

TEST(WriteWholeFile, ReplacesTheOldFileAndLeavesNothingBehind) {
  TestFolder folder;
  const std::string path = folder / "prog.asc";
  WriteBytes(path, "a much longer old listing\r\n");
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(WriteWholeFile(path, "new\r\n"));
  EXPECT_EQ(ReadBytes(path), "new\r\n");
  EXPECT_EQ(folder.Names(), "prog.asc");
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST(WriteWholeFile, TakesNamesAsLongAsTheFolderAllows) {
  TestFolder folder;
  const std::string longest = std::string(251, 'n') + ".asc";  // 255 bytes
  ASSERT_TRUE(WriteWholeFile(folder / longest, "x"));
  EXPECT_EQ(folder.Names(), longest);
}

TEST(WriteWholeFile, FailsWithoutTouchingWhatIsThere) {
  TestFolder folder;
  fs::create_directory(folder / "prog.asc");
  EXPECT_FALSE(WriteWholeFile(folder / "prog.asc", "x"));
  EXPECT_TRUE(fs::is_directory(folder / "prog.asc"));
  EXPECT_FALSE(WriteWholeFile(folder / "missing/prog.asc", "x"));
  EXPECT_EQ(folder.Names(), "prog.asc");
}

// A file size limit that the new file passes while it is written: the old
// file stays whole.
TEST(WriteWholeFile, ALimitOnTheFileSizeLeavesTheOldFileWhole) {
  TestFolder folder;
  const std::string path = folder / "prog.asc";
  WriteBytes(path, "old\r\n");
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  rlimit small = before;
  small.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool written = WriteWholeFile(path, std::string(100000, 'x'));
  setrlimit(RLIMIT_FSIZE, &before);
  EXPECT_FALSE(written);
  EXPECT_EQ(ReadBytes(path), "old\r\n");
  EXPECT_EQ(folder.Names(), "prog.asc");
}

// A disk that fills up while the file is written: the old file stays whole.
TEST(WriteWholeFile, AFullDiskLeavesTheOldFileWhole) {
  TestFolder folder;
  const std::string path = folder / "prog.asc";
  const test_support::ChildRun run =
      test_support::RunOnSmallDisk(folder.Path(), 16384, [&](std::string& text) {
        WriteBytes(path, "old\r\n");
        const bool written = WriteWholeFile(path, std::string(100000, 'x'));
        text = ReadBytes(path) + "|" + folder.Names();
        return written ? 1 : 0;
      });
  if (!run.failure.empty()) GTEST_SKIP() << run.failure;
  EXPECT_EQ(run.status, 0) << "written";
  EXPECT_EQ(run.text, "old\r\n|prog.asc");
}

// Saving over a link writes the file it leads to, and the link stays.
TEST(WriteWholeFile, WritesThroughALink) {
  TestFolder folder;
  fs::create_directory(folder / "drawings");
  WriteBytes(folder / "drawings/prog.asc", "old\r\n");
  fs::create_symlink("drawings/prog.asc", folder / "link.asc");
  ASSERT_TRUE(WriteWholeFile(folder / "link.asc", "new\r\n"));
  EXPECT_EQ(fs::read_symlink(folder / "link.asc"), "drawings/prog.asc");
  EXPECT_EQ(ReadBytes(folder / "drawings/prog.asc"), "new\r\n");
  EXPECT_EQ(folder.Names(), "drawings|link.asc");
}

// Opening a named pipe waits for a reader for ever: it is refused unopened.
TEST(WriteWholeFile, ANamedPipeIsRefusedWithoutWaiting) {
  TestFolder folder;
  const std::string path = folder / "x.asc";
  ASSERT_EQ(mkfifo(path.c_str(), 0666), 0);
  const test_support::ChildRun run =
      test_support::RunWithin(10, [&](std::string&) { return WriteWholeFile(path, "x") ? 1 : 0; });
  ASSERT_EQ(run.failure, "");
  EXPECT_EQ(run.status, 0) << "written";
  EXPECT_TRUE(fs::is_fifo(path));
  EXPECT_EQ(folder.Names(), "x.asc");
}

// Temporary files that saves killed half-way left behind never use up the
// names a save takes for its own.
TEST(WriteWholeFile, LeftoverTemporaryFilesDoNotBlockSaving) {
  TestFolder folder;
  for (int n = 0; n < 100; ++n) {
    WriteBytes(folder / (".plumio-save-" + std::to_string(n) + ".tmp"), "a whole listing");
  }
  ASSERT_TRUE(WriteWholeFile(folder / "prog.asc", "new\r\n"));
  EXPECT_EQ(ReadBytes(folder / "prog.asc"), "new\r\n");
}

// A read-only file in a folder open to everyone: the folder would let a
// temporary file be renamed over it, but a file the user may not write is
// not replaced. Run as a user whom the permissions bind.
TEST(WriteWholeFile, AFileThatCannotBeWrittenIsNotReplaced) {
  TestFolder folder;
  const std::string path = folder / "prog.asc";
  WriteBytes(path, "old\r\n");
  fs::permissions(folder.Path(), fs::perms::all);
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  enum : int { kWritten = 1, kUnbound = 2 };
  const test_support::UnprivilegedRun run = test_support::RunUnprivileged([&](std::string&) {
    if (std::FILE* probe = std::fopen(path.c_str(), "ab")) {
      std::fclose(probe);
      return int{kUnbound};
    }
    return WriteWholeFile(path, "new\r\n") ? int{kWritten} : 0;
  });
  ASSERT_EQ(run.failure, "");
  EXPECT_EQ(run.status, 0) << "1 written, 2 permissions do not bind";
  EXPECT_EQ(ReadBytes(path), "old\r\n");
  EXPECT_EQ(folder.Names(), "prog.asc");
}

}  // namespace
}  // namespace output
