// The private folders that the tapes handed to an emulator are written
// into: one a start, so that an emulator still loading one tape never sees
// it replaced by the next. They go, with what they hold, when the editor
// ends.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace core {

class EmulatorTapeFolders {
 public:
  EmulatorTapeFolders() = default;
  ~EmulatorTapeFolders();
  EmulatorTapeFolders(const EmulatorTapeFolders&) = delete;
  EmulatorTapeFolders& operator=(const EmulatorTapeFolders&) = delete;

  // A new folder that only this user may enter, under the system's
  // temporary folder (TMPDIR); nothing when it cannot be made.
  std::optional<std::string> Make();

 private:
  std::vector<std::string> folders_;
};

}  // namespace core
