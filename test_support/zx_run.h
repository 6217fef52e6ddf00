// Where the tests find zx-run, the emulated 48K Spectrum that runs the
// listings and tapes the editor makes.
#pragma once

#include <optional>
#include <string>

namespace test_support {

// $PLUMIO_ZX_RUN when it is set and not empty, else ../shared/tools/zx-run
// beside the project's source folder; nothing when the program named is
// not there or cannot be run, and the tests that need it skip.
std::optional<std::string> FindZxRun();

}  // namespace test_support
