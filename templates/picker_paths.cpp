#include "templates/picker_paths.h"

#include <filesystem>
#include <system_error>

#include "ui/file_system.h"

namespace templates {

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (!folder.empty() && folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

bool DriveReadable(const std::string& drive) {
  std::error_code error;
  const std::string root = drive == ui::kFallbackDrive ? ui::CurrentFolder() : drive;
  if (root.empty()) return false;
  std::filesystem::directory_iterator listing(root, error);
  return !error;
}

}  // namespace templates
