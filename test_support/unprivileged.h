// Running part of a test as a user whom file permissions bind: root writes
// into read-only folders and files, so tests of those run their body as the
// user "nobody" when the tests run as root (as CI does).
#pragma once

#include <functional>
#include <string>

#include "test_support/child_process.h"

namespace test_support {

using UnprivilegedRun = ChildRun;

// Runs `body` in this process when it is not root; else in a child process
// that has given up root for the user nobody, whose status and text are
// handed back. The body must not throw, and as a child it ends with
// _exit: nothing it changes in memory reaches this process.
UnprivilegedRun RunUnprivileged(const std::function<int(std::string& text)>& body);

}  // namespace test_support
