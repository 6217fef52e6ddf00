// The scenario program under hostile input: each refusal is one clear line
// with exit status 1 (a script it cannot read) or 2 (a line it cannot run),
// and nothing is written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "spectrum/test_roms.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Result {
  int status = -1;
  std::string out;
  std::string err;
};

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class Runner : public ::testing::Test {
 protected:
  Runner() : folder_(fs::temp_directory_path() / ("plumio_runner_" + std::to_string(::getpid()))) {
    fs::create_directories(folder_);
  }
  ~Runner() override { fs::remove_all(folder_); }

  fs::path Script(const std::string& name, const std::string& text) {
    const fs::path path = folder_ / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  // Runs the program with these arguments, no shell involved.
  Result Run(const std::vector<std::string>& arguments) {
    const fs::path out = folder_ / "stdout", err = folder_ / "stderr";
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> all{SCENARIO_PROGRAM};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : all) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    Result result;
    if (posix_spawn(&child, SCENARIO_PROGRAM, &files, nullptr, argv.data(), environ) == 0) {
      int status = 0;
      waitpid(child, &status, 0);
      result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&files);
    result.out = Slurp(out);
    result.err = Slurp(err);
    return result;
  }

  fs::path folder_;
};

TEST_F(Runner, AScriptItCannotReadIsRefusedWithStatusOne) {
  const struct {
    std::string script;
    const char* says;
  } cases[] = {
      {folder_.string(), "it is a folder"},
      {"/dev/zero", "larger than 16 MiB"},
      {(folder_ / "missing.scn").string(), "cannot be opened"},
  };
  for (const auto& c : cases) {
    const Result result = Run({c.script, "--state"});
    EXPECT_EQ(result.status, 1) << c.script;
    EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "") << c.script;
  }
}

TEST_F(Runner, ALineItCannotRunNamesItsLineAndWritesNothing) {
  const struct {
    std::string text;
    const char* says;
  } cases[] = {
      {"click Option10\nclose Tramolux\ntimer Timer2 1\n",
       "t.scn:3: the editor was closed at line 2"},
      {"timer Timer2 1000000000\n", "t.scn:1: a timer fires at most 100000 times"},
      {"click Option10\rclick Option1\r", "t.scn:1: a carriage return"},
      {"click " + std::string(10 << 20, 'x') + "\n", "t.scn:1: window Tramolux has no"},
      {"click " + std::string(10 << 20, 'x') + "\x1B[2J\n",
       "t.scn:1: the control byte \\x1B at byte 10485767 of 'click xxx"},
  };
  for (const auto& c : cases) {
    const fs::path listing = folder_ / "out.listing";
    fs::remove(listing);
    const fs::path script = Script("t.scn", c.text);
    const Result result = Run({script.string(), "--listing", listing.string(), "--state"});
    EXPECT_EQ(result.status, 2) << c.says;
    EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err.substr(0, 300);
    EXPECT_LT(result.err.size(), 1000u) << "a long word is shortened";
    EXPECT_EQ(result.err.find('\x1B'), std::string::npos) << "control bytes are escaped";
    EXPECT_EQ(result.out, "");
    EXPECT_FALSE(fs::exists(listing)) << c.says;
  }
}

// A screen saved through the save dialog is the file --scr writes.
TEST_F(Runner, TheSavedScreenIsTheDisplayFileScrWrites) {
  std::optional<std::string> rom = spectrum::testing::RomPath("original");
  if (!rom) rom = spectrum::testing::RomPath("opense");
  if (!rom) GTEST_SKIP() << "no Spectrum ROM here";
  ::setenv("PLUMIO_ROM", rom->c_str(), 1);
  const fs::path script = Script("save.scn",
                                 "click Check3\n"
                                 "click Command10\n"
                                 "click Option10\n"
                                 "drag 10 40 120 90\n"
                                 "click Command27\n"
                                 "select Formsave.Dir1 " +
                                     folder_.string() +
                                     "\n"
                                     "click Formsave.CheckSaveScreen\n"
                                     "type Formsave.Text1 prog\n"
                                     "click Formsave.Command1\n");
  const fs::path scr = folder_ / "out.scr";
  const Result result = Run({script.string(), "--scr", scr.string()});
  ASSERT_EQ(result.status, 0) << result.err;
  const std::string saved = Slurp(folder_ / "prog.scr");
  EXPECT_EQ(saved.size(), 6912u);
  EXPECT_NE(saved, std::string(6912, '\0'));
  EXPECT_EQ(saved, Slurp(scr));
}

}  // namespace
