#include "test_support/unprivileged.h"

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test_support {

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

// In the child: give up root, run the body, hand its text to the parent.
[[noreturn]] void RunAsNobody(const std::function<int(std::string&)>& body, int text_pipe) {
  const passwd* nobody = getpwnam("nobody");
  const uid_t uid = nobody ? nobody->pw_uid : 65534;
  const gid_t gid = nobody ? nobody->pw_gid : 65534;
  if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0 || geteuid() == 0) {
    _exit(kCannotDrop);
  }
  std::string text;
  const int status = body(text);
  WriteAll(text_pipe, text);
  _exit(status & 0x7F);
}

}  // namespace

UnprivilegedRun RunUnprivileged(const std::function<int(std::string& text)>& body) {
  UnprivilegedRun run;
  if (geteuid() != 0) {
    run.status = body(run.text);
    return run;
  }
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return {-1, {}, "no pipe to the child"};
  const pid_t child = fork();
  if (child == 0) {
    close(pipe_ends[0]);
    RunAsNobody(body, pipe_ends[1]);
  }
  close(pipe_ends[1]);
  if (child < 0) {
    close(pipe_ends[0]);
    return {-1, {}, "cannot start a child process"};
  }
  run.text = ReadAll(pipe_ends[0]);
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

}  // namespace test_support
