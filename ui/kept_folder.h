// The last folder a file window was used in, kept in the user's settings
// under `key` ("folders/save"), so that the next session's window opens
// there.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "ui/platform.h"

namespace ui {

// The kept folder, when one is kept and it is still a folder.
inline std::optional<std::string> KeptFolder(const Platform& platform, const std::string& key) {
  const std::optional<std::string> folder = platform.Setting(key);
  std::error_code error;
  if (!folder || folder->empty() || !std::filesystem::is_directory(*folder, error)) {
    return std::nullopt;
  }
  return folder;
}

}  // namespace ui
