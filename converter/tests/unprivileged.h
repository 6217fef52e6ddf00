// Running the command as a user whom file permissions refuse: root writes
// into read-only folders and files, so tests of those run it as "nobody".
#pragma once

#include <string>
#include <vector>

namespace converter::testing {

struct UnprivilegedRun {
  int status = -1;
  std::string out;
  std::string err;
  std::string failure;  // why the command could not be run so; empty when it ran
};

// RunLintap with the arguments: in this process when it is not root, else in
// a child process that has given up root for the user nobody.
UnprivilegedRun RunLintapUnprivileged(const std::vector<std::string>& arguments);

}  // namespace converter::testing
