// Starting the real programs from the tests: lintap.dll, zmakebas, zx-run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace converter::testing {

struct ProgramRun {
  int status = -1;  // the exit status; -1 when it did not start or did not exit
  std::string out;
  std::string err;
};

// Runs arguments[0] (looked up on PATH when it has no slash) with the rest
// as its arguments, no shell in between, and waits for it.
ProgramRun RunProgram(const std::vector<std::string>& arguments);

// The full path of a program on PATH, or empty.
std::string FindOnPath(std::string_view name);

}  // namespace converter::testing
