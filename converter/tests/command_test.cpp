#include "converter/command.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "converter/tape_image.h"
#include "converter/tests/test_files.h"
#include "converter/tests/unprivileged.h"
#include "test_support/child_process.h"

namespace converter {
namespace {

using testing::Exists;
using testing::NamesIn;
using testing::ReadBytes;
using testing::RunLintapUnprivileged;
using testing::TempFolder;
using testing::UnprivilegedRun;
using testing::WriteBytes;

struct CommandRun {
  int status;
  std::string out;
  std::string err;
};

CommandRun Lintap(const std::vector<std::string>& arguments) {
  std::ostringstream out, err;
  const int status = RunLintap(arguments, out, err);
  return {status, out.str(), err.str()};
}

const char* const kListing = "\r\n10 BORDER 1: PAPER 7: CLS\r\n20 PLOT 5,75\r\n";

TEST(Lintap, HelpExplainsTheCommand) {
  for (const char* option : {"--help", "-h"}) {
    const CommandRun run = Lintap({option});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind("Usage: lintap.dll LISTING.asc TAPE.tap\n", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("Exit status"), std::string::npos);
    EXPECT_EQ(run.err, "");
  }
}

TEST(Lintap, WrongArgumentsGiveStatusTwo) {
  const struct {
    std::vector<std::string> arguments;
    const char* message;
  } cases[] = {
      {{}, "lintap.dll: too few arguments\nusage: lintap.dll LISTING.asc TAPE.tap"},
      {{"a.asc"}, "too few arguments"},
      {{"a.asc", "a.tap", "b.tap"}, "too many arguments"},
      {{"-x", "a.asc", "a.tap"}, "lintap.dll: unknown option -x\n"},
  };
  for (const auto& c : cases) {
    const CommandRun run = Lintap(c.arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

TEST(Lintap, WritesTheTapeOfTheListing) {
  TempFolder folder;
  WriteBytes(folder.File("my drawing.asc"), kListing);
  WriteBytes(folder.File("my drawing.tap"), "an older tape");
  const CommandRun run = Lintap({folder.File("my drawing.asc"), folder.File("my drawing.tap")});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(ReadBytes(folder.File("my drawing.tap")), ConvertListing(kListing, "my drawing").tape);
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"my drawing.asc", "my drawing.tap"}));

  struct stat status {};
  ASSERT_EQ(stat(folder.File("my drawing.tap").c_str(), &status), 0);
  const mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(status.st_mode & 0777, 0666 & ~mask);
}

TEST(Lintap, DashesEndTheOptions) {
  TempFolder folder;
  WriteBytes(folder.File("-odd.asc"), kListing);
  char* const before = getcwd(nullptr, 0);
  ASSERT_EQ(chdir(folder.path().c_str()), 0);
  const CommandRun run = Lintap({"--", "-odd.asc", "-odd.tap"});
  EXPECT_EQ(chdir(before), 0);
  free(before);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadBytes(folder.File("-odd.tap")).substr(4, 10), "-odd      ");
}

TEST(Lintap, ABadLineLeavesTheOldTapeAsItWas) {
  TempFolder folder;
  const std::string listing = folder.File("prog.asc");
  const std::string tape = folder.File("prog.tap");
  WriteBytes(listing, "\r\n10 CLS\r\n12.5 PLOT 1,2\r\n");
  WriteBytes(tape, "an older tape");
  const CommandRun run = Lintap({listing, tape});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "lintap.dll: " + listing +
                         ":3: line number \"12.5\" is not a whole number (a Spectrum numbers its "
                         "lines 1 to 9999); " +
                         tape + " is not written\n");
  EXPECT_EQ(ReadBytes(tape), "an older tape");
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"prog.asc", "prog.tap"}));
}

TEST(Lintap, NoTapeOfAnEmptyListing) {
  TempFolder folder;
  for (const char* listing : {"\r\n", "\r\n10 CLS\r\n10\r\n"}) {
    WriteBytes(folder.File("empty.asc"), listing);
    const CommandRun run = Lintap({folder.File("empty.asc"), folder.File("empty.tap")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "lintap.dll: " + folder.File("empty.asc") +
                           ": the listing has no numbered lines, and a Spectrum cannot load an "
                           "empty program; " +
                           folder.File("empty.tap") + " is not written\n");
    EXPECT_FALSE(Exists(folder.File("empty.tap")));
  }
}

TEST(Lintap, FilesThatCannotBeReadOrWritten) {
  TempFolder folder;
  WriteBytes(folder.File("prog.asc"), kListing);
  const struct {
    std::string listing, tape, message;
  } cases[] = {
      {folder.File("missing.asc"), folder.File("x.tap"),
       "lintap.dll: cannot read " + folder.File("missing.asc") + ": No such file or directory\n"},
      {folder.path(), folder.File("x.tap"),
       "lintap.dll: cannot read " + folder.path() + ": it is a folder\n"},
      {folder.File("prog.asc"), folder.File("no/such/folder/x.tap"),
       "lintap.dll: cannot write " + folder.File("no/such/folder/x.tap") +
           ": No such file or directory\n"},
      {folder.File("prog.asc"), folder.File("prog.asc/x.tap"),
       "lintap.dll: cannot write " + folder.File("prog.asc/x.tap") + ": Not a directory\n"},
      {folder.File("prog.asc"), folder.path(),
       "lintap.dll: cannot write " + folder.path() + ": Is a directory\n"},
  };
  for (const auto& c : cases) {
    const CommandRun run = Lintap({c.listing, c.tape});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, c.message);
  }
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"prog.asc"});  // no temporary file left
}

// As nobody when the tests run as root, who writes anywhere.
TEST(Lintap, ReadOnlyFolderOrTapeIsLeftAsItWas) {
  const struct {
    mode_t folder;
    int tape;  // its permissions; -1: there is none
  } cases[] = {{0555, 0666}, {0555, -1}, {0777, 0444}};
  for (const auto& c : cases) {
    TempFolder folder;
    const std::string listing = folder.File("prog.asc"), tape = folder.File("prog.tap");
    WriteBytes(listing, kListing);
    std::vector<std::string> names{"prog.asc"};
    if (c.tape >= 0) {
      WriteBytes(tape, "an older tape");
      ASSERT_EQ(chmod(tape.c_str(), static_cast<mode_t>(c.tape)), 0);
      names.push_back("prog.tap");
    }
    ASSERT_EQ(chmod(folder.path().c_str(), c.folder), 0);
    const UnprivilegedRun run = RunLintapUnprivileged({listing, tape});
    ASSERT_EQ(run.failure, "");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "lintap.dll: cannot write " + tape + ": " +
                           (c.tape == 0444 ? "it is read-only (its owner may not write it)"
                                           : "Permission denied") +
                           "\n");
    EXPECT_EQ(ReadBytes(tape), c.tape >= 0 ? "an older tape" : "");
    EXPECT_EQ(folder.Names(), names);
  }
}

// Run by whoever runs the tests (root in CI, who may write anything): a
// tape without write permission for its owner is refused all the same.
TEST(Lintap, AReadOnlyTapeIsRefusedWhoeverRunsIt) {
  TempFolder folder;
  const std::string listing = folder.File("ok.asc"), tape = folder.File("ro.tap");
  WriteBytes(listing, kListing);
  WriteBytes(tape, "an older tape");
  ASSERT_EQ(chmod(tape.c_str(), 0444), 0);
  const CommandRun run = Lintap({listing, tape});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "lintap.dll: cannot write " + tape +
                         ": it is read-only (its owner may not write it)\n");
  EXPECT_EQ(ReadBytes(tape), "an older tape");
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"ok.asc", "ro.tap"}));
}

// A name as long as a file's name can be: the temporary file's must fit too.
TEST(Lintap, TapeWithTheLongestName) {
  TempFolder folder;
  WriteBytes(folder.File("prog.asc"), kListing);
  const std::string name = std::string(NAME_MAX - 4, 'x') + ".tap";
  const CommandRun run = Lintap({folder.File("prog.asc"), folder.File(name)});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadBytes(folder.File(name)), ConvertListing(kListing, "xxxxxxxxxx").tape);
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"prog.asc", name}));
}

// The tape must not be the listing, by whatever name either is given: the
// listing would be lost.
TEST(Lintap, RefusesATapeThatIsItsListing) {
  TempFolder folder;
  WriteBytes(folder.File("prog.asc"), kListing);
  std::filesystem::create_hard_link(folder.File("prog.asc"), folder.File("hard.tap"));
  std::filesystem::create_symlink("prog.asc", folder.File("link.tap"));
  std::filesystem::create_symlink("prog.asc", folder.File("link.asc"));
  const std::vector<std::string> names{"hard.tap", "link.asc", "link.tap", "prog.asc"};
  const struct {
    std::string listing, tape;
  } cases[] = {
      {folder.File("prog.asc"), folder.File("prog.asc")},
      {folder.File("prog.asc"), folder.File("./prog.asc")},
      {folder.File("prog.asc"), folder.File("hard.tap")},
      {folder.File("prog.asc"), folder.File("link.tap")},
      {folder.File("link.asc"), folder.File("prog.asc")},
  };
  for (const auto& c : cases) {
    const CommandRun run = Lintap({c.listing, c.tape});
    EXPECT_EQ(run.status, 1) << c.tape;
    EXPECT_EQ(run.err, "lintap.dll: the tape " + c.tape + " is the same file as the listing " +
                           c.listing + "; it is not written\n");
    EXPECT_EQ(ReadBytes(folder.File("prog.asc")), kListing) << c.tape;
    EXPECT_EQ(folder.Names(), names) << c.tape;
  }
}

TEST(Lintap, WritesThroughALinkedTape) {
  TempFolder folder;
  WriteBytes(folder.File("prog.asc"), kListing);
  std::filesystem::create_directory(folder.File("tapes"));
  WriteBytes(folder.File("tapes/prog.tap"), "an older tape");
  std::filesystem::create_symlink("tapes/prog.tap", folder.File("prog.tap"));
  const CommandRun run = Lintap({folder.File("prog.asc"), folder.File("prog.tap")});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadBytes(folder.File("tapes/prog.tap")), ConvertListing(kListing, "prog").tape);
  EXPECT_EQ(std::filesystem::read_symlink(folder.File("prog.tap")), "tapes/prog.tap");
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"prog.asc", "prog.tap", "tapes"}));
}

// A named pipe as the listing (one a writer holds open, as `sleep 100 >
// pipe.asc` does, and one nothing writes into) or as the tape: a message at
// once, where opening or reading it would wait as long as the writer does.
TEST(Lintap, NamedPipesAreNotWaitedFor) {
  TempFolder folder;
  WriteBytes(folder.File("prog.asc"), kListing);
  ASSERT_EQ(mkfifo(folder.File("held.asc").c_str(), 0666), 0);
  ASSERT_EQ(mkfifo(folder.File("pipe.asc").c_str(), 0666), 0);
  ASSERT_EQ(mkfifo(folder.File("pipe.tap").c_str(), 0666), 0);
  const int writer = open(folder.File("held.asc").c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(writer, 0);
  const struct {
    std::string listing, tape, message;
  } cases[] = {
      {folder.File("held.asc"), folder.File("prog.tap"),
       "cannot read " + folder.File("held.asc") + ": it is a named pipe, not a plain file"},
      {folder.File("pipe.asc"), folder.File("prog.tap"),
       "cannot read " + folder.File("pipe.asc") + ": it is a named pipe, not a plain file"},
      {folder.File("prog.asc"), folder.File("pipe.tap"),
       "cannot write " + folder.File("pipe.tap") + ": it is a named pipe, not a plain file"},
  };
  for (const auto& c : cases) {
    const test_support::ChildRun run = test_support::RunWithin(10, [&](std::string& text) {
      const CommandRun converted = Lintap({c.listing, c.tape});
      text = converted.err;
      return converted.status;
    });
    ASSERT_EQ(run.failure, "") << c.listing << " " << c.tape;
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.text, "lintap.dll: " + c.message + "\n");
  }
  close(writer);
  EXPECT_EQ(folder.Names(),
            (std::vector<std::string>{"held.asc", "pipe.asc", "pipe.tap", "prog.asc"}));
}

// The disk fills up while the tape is written: the older tape stays whole.
TEST(Lintap, AFullDiskKeepsTheOlderTape) {
  TempFolder folder;
  std::string listing = "\r\n";
  for (int line = 1; line <= 2000; ++line) listing += std::to_string(line) + " PRINT 1\r\n";
  WriteBytes(folder.File("prog.asc"), listing);
  ASSERT_GT(ConvertListing(listing, "prog").tape.size(), 20000u);
  std::filesystem::create_directory(folder.File("disk"));
  const std::string tape = folder.File("disk/prog.tap");
  const test_support::ChildRun run =
      test_support::RunOnSmallDisk(folder.File("disk"), 16384, [&](std::string& text) {
        WriteBytes(tape, "an older tape");
        const CommandRun converted = Lintap({folder.File("prog.asc"), tape});
        text = converted.err + "|" + ReadBytes(tape);
        for (const std::string& name : NamesIn(folder.File("disk"))) text += "|" + name;
        return converted.status;
      });
  if (!run.failure.empty()) GTEST_SKIP() << run.failure;
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.text, "lintap.dll: cannot write " + tape +
                          ": No space left on device\n|an older tape|prog.tap");
}

}  // namespace
}  // namespace converter
