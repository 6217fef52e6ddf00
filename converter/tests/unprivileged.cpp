#include "converter/tests/unprivileged.h"

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

#include "converter/command.h"

namespace converter::testing {

namespace {

constexpr int kCannotDrop = 125;  // the child's status when it stayed root

void WriteAll(int fd, const std::string& text) {
  std::size_t at = 0;
  while (at < text.size()) {
    const ssize_t written = write(fd, text.data() + at, text.size() - at);
    if (written <= 0) return;
    at += static_cast<std::size_t>(written);
  }
}

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<std::size_t>(got));
  }
  return text;
}

// In the child: give up root, run, hand the messages to the parent.
[[noreturn]] void RunAsNobody(const std::vector<std::string>& arguments, uid_t uid, gid_t gid,
                              int messages) {
  if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0 || geteuid() == 0) {
    _exit(kCannotDrop);
  }
  std::ostringstream out, err;
  const int status = RunLintap(arguments, out, err);
  WriteAll(messages, err.str());
  _exit(status);
}

}  // namespace

UnprivilegedRun RunLintapUnprivileged(const std::vector<std::string>& arguments) {
  UnprivilegedRun run;
  if (geteuid() != 0) {
    std::ostringstream out, err;
    run.status = RunLintap(arguments, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
  }
  const passwd* nobody = getpwnam("nobody");
  const uid_t uid = nobody ? nobody->pw_uid : 65534;
  const gid_t gid = nobody ? nobody->pw_gid : 65534;
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return {-1, {}, {}, "no pipe to the child"};
  const pid_t child = fork();
  if (child == 0) {
    close(pipe_ends[0]);
    RunAsNobody(arguments, uid, gid, pipe_ends[1]);
  }
  close(pipe_ends[1]);
  if (child < 0) {
    close(pipe_ends[0]);
    return {-1, {}, {}, "cannot start a child process"};
  }
  run.err = ReadAll(pipe_ends[0]);
  close(pipe_ends[0]);
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
    run.failure = "the child process did not end normally";
  } else if (WEXITSTATUS(status) == kCannotDrop) {
    run.failure = "cannot give up root for the user nobody";
  } else {
    run.status = WEXITSTATUS(status);
  }
  return run;
}

}  // namespace converter::testing
