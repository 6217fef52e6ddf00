#include "templates/picker_paths.h"

#include <cctype>
#include <filesystem>
#include <system_error>

namespace templates {

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (!folder.empty() && folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

std::string FallbackFolder() {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::current_path(error);
  return error ? std::string("/") : folder.string();
}

bool DriveReadable(const std::string& drive) {
  std::error_code error;
  const std::string root = drive == kFallbackDrive ? FallbackFolder() : drive;
  if (root.empty()) return false;
  std::filesystem::directory_iterator listing(root, error);
  return !error;
}

std::string DriveCaption(const std::string& drive) {
  std::string caption = drive;
  for (char& c : caption) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return caption;
}

}  // namespace templates
