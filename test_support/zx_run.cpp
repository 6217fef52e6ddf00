/*
 * Picks a path from the environment or, failing that, the project folder, and hands it out only if
 * access says it may be executed.
 */
#include "test_support/zx_run.h"

#include <unistd.h>

#include <cstdlib>

namespace test_support {

std::optional<std::string> FindZxRun() {
  const char* chosen = std::getenv("PLUMIO_ZX_RUN");
  const std::string path = chosen != nullptr && *chosen != '\0'
                               ? std::string(chosen)
                               : std::string(PLUMIO_PROJECT_DIR "/../shared/tools/zx-run");
  if (access(path.c_str(), X_OK) != 0) return std::nullopt;
  return path;
}

}  // namespace test_support
