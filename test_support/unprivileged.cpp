/*
 * Runs a test body directly when the process is not root, else through RunInChild with giving up
 * root as the prepare step.
 */
#include "test_support/unprivileged.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace test_support {

namespace {

constexpr unsigned kLongestChild = 120;

// In the child: gives up root; the reason when it cannot.
std::string BecomeNobody() {
  const passwd* nobody = getpwnam("nobody");
  const uid_t uid = nobody ? nobody->pw_uid : 65534;
  const gid_t gid = nobody ? nobody->pw_gid : 65534;
  // The groups go first, because setuid gives up the privilege that setgroups and setgid need.
  if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0 || geteuid() == 0) {
    return "cannot give up root for the user nobody";
  }
  return {};
}

}  // namespace

UnprivilegedRun RunUnprivileged(const std::function<int(std::string& text)>& body) {
  if (geteuid() != 0) {
    UnprivilegedRun run;
    run.status = body(run.text);
    return run;
  }
  return RunInChild(BecomeNobody, body, kLongestChild);
}

}  // namespace test_support
