// Where the tests find zx-run: PLUMIO_ZX_RUN names it, and what it names
// must be a program that can be run.
#include "test_support/zx_run.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace test_support {
namespace {

// PLUMIO_ZX_RUN as a test sets it, put back as it was afterwards.
class ZxRunVariable {
 public:
  ZxRunVariable() {
    if (const char* was = std::getenv("PLUMIO_ZX_RUN")) was_ = was;
  }
  ~ZxRunVariable() {
    if (was_) {
      setenv("PLUMIO_ZX_RUN", was_->c_str(), 1);
    } else {
      unsetenv("PLUMIO_ZX_RUN");
    }
  }
  void Set(const std::string& value) { setenv("PLUMIO_ZX_RUN", value.c_str(), 1); }

 private:
  std::optional<std::string> was_;
};

TEST(FindZxRun, TakesWhatPlumioZxRunNamesOnlyWhenItCanBeRun) {
  namespace fs = std::filesystem;
  const fs::path plain =
      fs::temp_directory_path() / ("plumio-zx-run-" + std::to_string(getpid()) + ".txt");
  std::ofstream(plain) << "not a program\n";
  fs::permissions(plain, fs::perms::owner_read | fs::perms::owner_write);
  const struct {
    std::string set;
    std::optional<std::string> found;
  } cases[] = {
      {"/bin/sh", "/bin/sh"},
      {"/no/such/zx-run", std::nullopt},
      {plain.string(), std::nullopt},
  };
  ZxRunVariable variable;
  for (const auto& c : cases) {
    variable.Set(c.set);
    EXPECT_EQ(FindZxRun(), c.found) << c.set;
  }
  fs::remove(plain);
}

}  // namespace
}  // namespace test_support
