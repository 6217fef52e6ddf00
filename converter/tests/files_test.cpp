// Reading the listing and replacing a file whole: through links, never onto
// what is not a plain file, never waiting on a pipe, and a failed write at
// any step keeps the old file.
#include "converter/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>

#include "converter/tests/test_files.h"
#include "test_support/child_process.h"
#include "test_support/unprivileged.h"

// Fault injection: while fail_next_fsync or fail_next_close is set, the next
// call of that name in this program fails as a disk that lost the data
// would make it fail (a close still closes). Every other call goes to the
// system as usual.
namespace {
bool fail_next_fsync = false;
bool fail_next_close = false;
}  // namespace

extern "C" int fsync(int fd) {
  if (fail_next_fsync) {
    fail_next_fsync = false;
    errno = EIO;
    return -1;
  }
  return static_cast<int>(syscall(SYS_fsync, fd));
}

extern "C" int close(int fd) {
  if (fail_next_close) {
    fail_next_close = false;
    syscall(SYS_close, fd);
    errno = EIO;
    return -1;
  }
  return static_cast<int>(syscall(SYS_close, fd));
}

namespace converter {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// The names in a folder and its subfolders, "sub/name" for those below.
std::vector<std::string> AllNames(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    names.push_back(entry.path().lexically_relative(folder).string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

mode_t Mode(const std::string& path) {
  struct stat status {};
  EXPECT_EQ(lstat(path.c_str(), &status), 0) << path;
  return status.st_mode;
}

TEST(ReplaceFile, WritesThroughLinksAndKeepsThem) {
  const struct {
    const char* what;
    std::vector<std::pair<std::string, std::string>> links;  // name, what it leads to
    std::string target;  // the plain file the first link leads to at last
    bool old;            // whether the target is there before
  } cases[] = {
      {"a link", {{"link.tap", "real.tap"}}, "real.tap", true},
      {"a chain of links into a folder",
       {{"link2.tap", "link1.tap"}, {"link1.tap", "sub/real.tap"}},
       "sub/real.tap",
       true},
      {"a link into a folder leading back", {{"sub/link.tap", "../real.tap"}}, "real.tap", true},
      {"a full path", {{"link.tap", "@/sub/real.tap"}}, "sub/real.tap", true},
      {"a dangling link", {{"link.tap", "sub/new.tap"}}, "sub/new.tap", false},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    fs::create_directory(folder.File("sub"));
    std::vector<std::string> names{"sub"};
    if (c.old) {
      WriteBytes(folder.File(c.target), "the old file, longer than the new");
      ASSERT_EQ(chmod(folder.File(c.target).c_str(), 0640), 0);
    }
    for (const auto& [name, leads_to] : c.links) {
      const std::string text = leads_to[0] == '@' ? folder.path() + leads_to.substr(1) : leads_to;
      fs::create_symlink(text, folder.File(name));
      names.push_back(name);
    }
    names.push_back(c.target);
    std::sort(names.begin(), names.end());

    EXPECT_EQ(ReplaceFile(folder.File(c.links[0].first), "new"), "") << c.what;
    EXPECT_EQ(ReadBytes(folder.File(c.target)), "new") << c.what;
    EXPECT_TRUE(S_ISREG(Mode(folder.File(c.target)))) << c.what;
    if (c.old) {
      EXPECT_EQ(Mode(folder.File(c.target)) & 07777, 0640u) << c.what;
    }
    for (const auto& [name, leads_to] : c.links) {
      EXPECT_TRUE(fs::is_symlink(folder.File(name))) << c.what << ": " << name;
    }
    EXPECT_EQ(AllNames(folder.path()), names) << c.what << ": a temporary file left behind";
  }
}

// The temporary file goes beside the file the link leads to: a link in a
// folder that this user may not write still writes its target.
TEST(ReplaceFile, TheTemporaryFileIsBesideTheTarget) {
  TempFolder folder;
  ASSERT_EQ(chmod(folder.path().c_str(), 0755), 0);
  fs::create_directory(folder.File("open"));
  fs::create_directory(folder.File("shut"));
  WriteBytes(folder.File("open/real.tap"), "old");
  ASSERT_EQ(chmod(folder.File("open").c_str(), 0777), 0);
  ASSERT_EQ(chmod(folder.File("open/real.tap").c_str(), 0666), 0);
  fs::create_symlink("../open/real.tap", folder.File("shut/link.tap"));
  ASSERT_EQ(chmod(folder.File("shut").c_str(), 0555), 0);
  const test_support::ChildRun run = test_support::RunUnprivileged([&](std::string& text) {
    text = ReplaceFile(folder.File("shut/link.tap"), "new");
    return 0;
  });
  ASSERT_EQ(run.failure, "");
  EXPECT_EQ(run.text, "");
  EXPECT_EQ(ReadBytes(folder.File("open/real.tap")), "new");
  EXPECT_TRUE(fs::is_symlink(folder.File("shut/link.tap")));
  EXPECT_EQ(AllNames(folder.path()),
            (std::vector<std::string>{"open", "open/real.tap", "shut", "shut/link.tap"}));
}

// Anything that is there and is no plain file is refused without opening
// it: opening a named pipe waits for a reader for ever.
TEST(ReplaceFile, RefusesWhatIsNotAPlainFileWithoutOpeningIt) {
  TempFolder folder;
  ASSERT_EQ(mkfifo(folder.File("pipe.tap").c_str(), 0666), 0);
  fs::create_directory(folder.File("folder.tap"));
  const int socket_fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socket_path = folder.File("socket.tap");
  ASSERT_LT(socket_path.size(), sizeof address.sun_path);
  socket_path.copy(address.sun_path, socket_path.size());
  ASSERT_EQ(bind(socket_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  fs::create_symlink("pipe.tap", folder.File("link.tap"));
  struct Case {
    std::string name, message;
  };
  std::vector<Case> cases = {
      {"pipe.tap", "it is a named pipe, not a plain file"},
      {"folder.tap", "Is a directory"},
      {"socket.tap", "it is a socket, not a plain file"},
      {"link.tap", "it is a named pipe, not a plain file"},
  };
  // Only root makes a device; one of its own, so that no fault here can
  // reach the system's.
  if (mknod(folder.File("null.tap").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
    cases.push_back({"null.tap", "it is a device, not a plain file"});
  }
  const std::vector<std::string> before = folder.Names();
  for (const Case& c : cases) {
    const std::string path = folder.File(c.name);
    const test_support::ChildRun run = test_support::RunWithin(10, [&](std::string& text) {
      text = ReplaceFile(path, "new");
      return 0;
    });
    ASSERT_EQ(run.failure, "") << c.name;
    const std::string target =
        c.name == "link.tap" ? " (a link to " + folder.File("pipe.tap") + ")" : "";
    EXPECT_EQ(run.text, "cannot write " + path + target + ": " + c.message);
  }
  close(socket_fd);
  EXPECT_TRUE(S_ISFIFO(Mode(folder.File("pipe.tap"))));
  EXPECT_TRUE(S_ISDIR(Mode(folder.File("folder.tap"))));
  EXPECT_TRUE(S_ISSOCK(Mode(folder.File("socket.tap"))));
  EXPECT_TRUE(S_ISLNK(Mode(folder.File("link.tap"))));
  EXPECT_EQ(folder.Names(), before);
}

TEST(ReplaceFile, ALoopOfLinksIsRefused) {
  TempFolder folder;
  fs::create_symlink("b.tap", folder.File("a.tap"));
  fs::create_symlink("a.tap", folder.File("b.tap"));
  EXPECT_EQ(ReplaceFile(folder.File("a.tap"), "new"),
            "cannot write " + folder.File("a.tap") + ": Too many levels of symbolic links");
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"a.tap", "b.tap"}));
}

void SetAge(const std::string& path, std::time_t seconds) {
  const timespec when[2] = {{std::time(nullptr) - seconds, 0}, {std::time(nullptr) - seconds, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), when, AT_SYMLINK_NOFOLLOW), 0) << path;
}

// Temporary files of saves that were killed: however many there are, a save
// still finds a name of its own, and those older than a day go once a save
// succeeds. Only files of the names this writer gives its temporary files.
TEST(ReplaceFile, LeftoverTemporaryFilesNeitherBlockNorStay) {
  TempFolder folder;
  std::vector<std::string> kept{"prog.tap"};
  for (int n = 0; n < 100; ++n) {
    const std::string name = ".plumio-save-" + std::to_string(n) + ".tmp";
    WriteBytes(folder.File(name), "a whole listing");
    kept.push_back(name);
  }
  constexpr std::time_t kTwoDays = 2 * 24 * 3600;
  for (const char* old_leftover : {".plumio-save-Ab3dE9.tmp", ".lintap-x1Y2z3"}) {
    WriteBytes(folder.File(old_leftover), "a whole listing");
    SetAge(folder.File(old_leftover), kTwoDays);
  }
  SetAge(folder.File(".plumio-save-7.tmp"), kTwoDays);
  kept.erase(std::find(kept.begin(), kept.end(), ".plumio-save-7.tmp"));
  SetAge(folder.File(".plumio-save-8.tmp"), 23 * 3600);  // not yet a day
  for (const char* other : {"notes.tmp", ".plumio-save-.tmp", ".plumio-save-1.tmp.keep",
                            ".plumio-save-a_b.tmp", ".lintap-x1Y2z", "a.plumio-save-1.tmp"}) {
    WriteBytes(folder.File(other), "someone else's");
    SetAge(folder.File(other), kTwoDays);
    kept.push_back(other);
  }
  fs::create_directory(folder.File(".plumio-save-101.tmp"));
  SetAge(folder.File(".plumio-save-101.tmp"), kTwoDays);
  fs::create_symlink("notes.tmp", folder.File(".plumio-save-102.tmp"));
  SetAge(folder.File(".plumio-save-102.tmp"), kTwoDays);
  kept.insert(kept.end(), {".plumio-save-101.tmp", ".plumio-save-102.tmp"});
  std::sort(kept.begin(), kept.end());

  EXPECT_EQ(ReplaceFile(folder.File("prog.tap"), "new"), "");
  EXPECT_EQ(ReadBytes(folder.File("prog.tap")), "new");
  EXPECT_EQ(folder.Names(), kept);
  EXPECT_EQ(ReadBytes(folder.File("notes.tmp")), "someone else's");
}

// The disk fills up while the new file is written, or the data cannot be
// made safe on it: the old file stays as it was and nothing is left beside it.
TEST(ReplaceFile, AFailedWriteKeepsTheOldFile) {
  TempFolder folder;
  const std::string path = folder.File("prog.tap");
  WriteBytes(path, "old");
  const struct {
    bool* fault;
    const char* what;
  } cases[] = {{&fail_next_fsync, "fsync"}, {&fail_next_close, "close"}};
  for (const auto& c : cases) {
    *c.fault = true;
    const std::string error = ReplaceFile(path, "new");
    const bool called = !*c.fault;
    *c.fault = false;
    EXPECT_TRUE(called) << c.what << " was not called";
    EXPECT_EQ(error, "cannot write " + path + ": Input/output error") << c.what;
    EXPECT_EQ(ReadBytes(path), "old") << c.what;
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"prog.tap"}) << c.what;
  }

  fs::create_directory(folder.File("disk"));
  const std::string on_disk = folder.File("disk/prog.tap");
  const test_support::ChildRun run =
      test_support::RunOnSmallDisk(folder.File("disk"), 16384, [&](std::string& text) {
        WriteBytes(on_disk, "old");
        text = ReplaceFile(on_disk, std::string(100000, 'x')) + "|" + ReadBytes(on_disk);
        for (const std::string& name : AllNames(folder.File("disk"))) text += "|" + name;
        return 0;
      });
  if (!run.failure.empty()) GTEST_SKIP() << run.failure;
  EXPECT_EQ(run.text, "cannot write " + on_disk + ": No space left on device|old|prog.tap");
}

// Anything that is no plain file is refused before it is opened, with the
// reason: a named pipe that a writer holds open (reading it would wait as
// long as the writer does), a pipe a shell hands over, a device that never
// ends, a folder, a socket; and a file too long to be a listing, unread.
TEST(ReadWholeFile, RefusesWhatIsNotAPlainFileUnopened) {
  using Problem = FileCheck::Problem;
  TempFolder folder;
  const std::string fifo = folder.File("held.asc");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
  // A writer that holds the pipe open and writes nothing, as `sleep 100 >
  // held.asc` does; the child processes inherit it.
  const int writer = open(fifo.c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(writer, 0);
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  ASSERT_EQ(write(ends[1], "10 CLS\r\n", 8), 8);
  fs::create_directory(folder.File("folder.asc"));
  const int socket_fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socket_path = folder.File("socket.asc");
  ASSERT_LT(socket_path.size(), sizeof address.sun_path);
  socket_path.copy(address.sun_path, socket_path.size());
  ASSERT_EQ(bind(socket_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  // Longer than the limit, with no data on the disk.
  const std::string large = folder.File("large.asc");
  WriteBytes(large, "");
  ASSERT_EQ(truncate(large.c_str(), 1001), 0);
  fs::create_symlink("loop.asc", folder.File("loop.asc"));
  const struct {
    std::string path;
    Problem problem;
    std::string reason;
  } cases[] = {
      {fifo, Problem::kNamedPipe, "it is a named pipe, not a plain file"},
      {"/proc/self/fd/" + std::to_string(ends[0]), Problem::kNamedPipe,
       "it is a named pipe, not a plain file"},
      {"/dev/zero", Problem::kDevice, "it is a device, not a plain file"},
      {folder.File("folder.asc"), Problem::kFolder, "it is a folder"},
      {socket_path, Problem::kSocket, "it is a socket, not a plain file"},
      {large, Problem::kTooLong,
       "it holds more than 1000 bytes, far more than a listing of a Spectrum program"},
      {folder.File("loop.asc"), Problem::kLinkLoop, "Too many levels of symbolic links"},
      {folder.File("missing.asc"), Problem::kMissing, "No such file or directory"},
  };
  for (const auto& c : cases) {
    const test_support::ChildRun run = test_support::RunWithin(10, [&](std::string& text) {
      const FileContent content = ReadWholeFile(c.path, 1000);
      text = content.error + "|" + std::to_string(content.bytes.size());
      return static_cast<int>(content.check.problem);
    });
    ASSERT_EQ(run.failure, "") << c.path;
    EXPECT_EQ(run.text, "cannot read " + c.path + ": " + c.reason + "|0");
    EXPECT_EQ(run.status, static_cast<int>(c.problem)) << c.path;
  }
  close(writer);
  close(ends[0]);
  close(ends[1]);
  close(socket_fd);
  EXPECT_TRUE(S_ISFIFO(Mode(fifo)));
}

TEST(ReadWholeFile, ReadsAPlainFileAndSaysWhyItCannot) {
  TempFolder folder;
  const std::string path = folder.File("prog.asc");
  WriteBytes(path, "10 CLS\r\n");
  const FileContent content = ReadWholeFile(path, 8);
  EXPECT_EQ(content.bytes, "10 CLS\r\n");
  EXPECT_EQ(content.error, "");
  EXPECT_EQ(content.check.problem, FileCheck::Problem::kNone);
  EXPECT_EQ(ReadWholeFile(path, 7).check.problem, FileCheck::Problem::kTooLong);

  ASSERT_EQ(chmod(path.c_str(), 0), 0);
  const test_support::ChildRun denied = test_support::RunUnprivileged([&](std::string& text) {
    const FileContent unread = ReadWholeFile(path, 100);
    text = unread.error;
    return static_cast<int>(unread.check.problem);
  });
  ASSERT_EQ(denied.failure, "");
  EXPECT_EQ(denied.text, "cannot read " + path + ": Permission denied");
  EXPECT_EQ(denied.status, static_cast<int>(FileCheck::Problem::kDenied));
}

// A file without write permission for its owner stays as it is, also for
// root, whom the system lets write anything.
TEST(ReplaceFile, AReadOnlyFileStaysAsItIsForRootToo) {
  TempFolder folder;
  const std::string path = folder.File("ro.tap");
  WriteBytes(path, "old");
  ASSERT_EQ(chmod(path.c_str(), 0444), 0);
  EXPECT_EQ(ReplaceFile(path, "new"),
            "cannot write " + path + ": it is read-only (its owner may not write it)");
  EXPECT_EQ(ReadBytes(path), "old");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"ro.tap"});
}

}  // namespace
}  // namespace converter
