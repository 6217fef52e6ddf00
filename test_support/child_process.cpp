/*
 * Forks a child that runs a prepare step and then the test's body, and gathers the outcome in the
 * parent. Text travels through a pipe and the number through the exit status; RunInChild turns
 * both into a ChildRun. RunWithin adds no preparation, while RunOnSmallDisk prepares by entering a
 * mount namespace and mounting a tmpfs there. That preparation has to happen in the child, because
 * unshare changes the process that calls it.
 */
#include "test_support/child_process.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace test_support {

namespace {

constexpr int kNotPrepared = 200;  // the child's status when `prepare` failed: no body's
constexpr unsigned kLongestChild = 120;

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

std::string Reason(const std::string& what) {
  return what + ": " + std::strerror(errno);
}

bool WriteFile(const char* path, const std::string& text) {
  const int fd = open(path, O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  return close(fd) == 0 && written;
}

// A mount namespace of this process's own: as root directly, else inside a
// user namespace in which this user is root.
std::string OwnMountNamespace() {
  if (geteuid() == 0) {
    if (unshare(CLONE_NEWNS) != 0) return Reason("no mount namespace of its own");
    return {};
  }
  // Both ids are read before unshare, since in the new user namespace they show as the overflow id
  // until the maps are written.
  const std::string uid = std::to_string(geteuid()), gid = std::to_string(getegid());
  if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return Reason("no user namespace of its own");
  // Without privilege the kernel refuses gid_map until setgroups is denied, so this order matters.
  if (!WriteFile("/proc/self/setgroups", "deny") ||
      !WriteFile("/proc/self/uid_map", "0 " + uid + " 1") ||
      !WriteFile("/proc/self/gid_map", "0 " + gid + " 1")) {
    return Reason("cannot map the user into its namespace");
  }
  return {};
}

}  // namespace

ChildRun RunInChild(const std::function<std::string()>& prepare,
                    const std::function<int(std::string& text)>& body, unsigned seconds) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return {-1, {}, "no pipe to the child"};
  const pid_t child = fork();
  if (child == 0) {
    close(pipe_ends[0]);
    alarm(seconds);
    std::string text = prepare ? prepare() : std::string();
    int status = kNotPrepared;
    // The mask keeps a body's status within 0 to 127, so it cannot equal kNotPrepared: a body that
    // returns 200 gives 200 & 127 = 72.
    if (text.empty()) status = body(text) & 0x7F;
    WriteAll(pipe_ends[1], text);
    // _exit skips the exit handlers and the stdio buffers copied from the parent, which could
    // otherwise be flushed twice.
    _exit(status);
  }
  // ReadAll meets end of file only once no write end is open, so the parent must close its own.
  close(pipe_ends[1]);
  if (child < 0) {
    close(pipe_ends[0]);
    return {-1, {}, "cannot start a child process"};
  }
  ChildRun run;
  // Reading comes before waitpid: a child with more text than the pipe holds would block in write
  // and never exit.
  run.text = ReadAll(pipe_ends[0]);
  close(pipe_ends[0]);
  int status = 0;
  if (waitpid(child, &status, 0) != child) {
    run.failure = "lost the child process";
  } else if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) {
    run.failure = "the child process did not end within " + std::to_string(seconds) + " s";
  } else if (!WIFEXITED(status)) {
    run.failure = "the child process did not end normally";
  } else if (WEXITSTATUS(status) == kNotPrepared) {
    run.failure = run.text;
    run.text.clear();
  } else {
    run.status = WEXITSTATUS(status);
  }
  return run;
}

ChildRun RunWithin(unsigned seconds, const std::function<int(std::string& text)>& body) {
  return RunInChild(nullptr, body, seconds);
}

ChildRun RunOnSmallDisk(const std::string& folder, std::size_t bytes,
                        const std::function<int(std::string& text)>& body) {
  const auto mount_small_disk = [&]() -> std::string {
    if (std::string failure = OwnMountNamespace(); !failure.empty()) return failure;
    // Nothing mounted here reaches the rest of the system.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
      return Reason("cannot make the mounts private");
    }
    const std::string options = "size=" + std::to_string(bytes);
    if (mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
      return Reason("cannot mount a small disk on " + folder);
    }
    return {};
  };
  return RunInChild(mount_small_disk, body, kLongestChild);
}

}  // namespace test_support
