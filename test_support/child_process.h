// Running part of a test in a child process of its own: to stop it when it
// hangs, to give it a small disk of its own, or to run it as a user whom
// file permissions bind. What the body changes in memory stays in the
// child; it reports through its status and its text.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace test_support {

struct ChildRun {
  int status = -1;      // what the body returned (0-127)
  std::string text;     // what the body wrote into its text
  std::string failure;  // why the body could not be run or did not end; empty when it returned
};

// Runs `prepare` and then `body` in a child process. A `prepare` that
// returns a reason (not empty) keeps the body from running, and the reason
// is the failure. A child still running after `seconds` is stopped, a
// failure too. The body must not throw; the child ends with _exit.
ChildRun RunInChild(const std::function<std::string()>& prepare,
                    const std::function<int(std::string& text)>& body, unsigned seconds);

// The body in a child process, stopped as a failure after `seconds`: for a
// call that may hang for ever.
ChildRun RunWithin(unsigned seconds, const std::function<int(std::string& text)>& body);

// The body in a child process that sees an empty file system of `bytes`
// bytes (tmpfs) on `folder`, in a mount namespace of its own, so that the
// disk fills up there. Needs root or user namespaces; else the failure says
// why it cannot mount.
ChildRun RunOnSmallDisk(const std::string& folder, std::size_t bytes,
                        const std::function<int(std::string& text)>& body);

}  // namespace test_support
