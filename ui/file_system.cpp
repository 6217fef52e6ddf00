/*
 * Reads drives, folders and files for the lists from the mount table and the directory entries.
 * DriveNames feeds the table's text to DriveNamesFrom, which needs no file system, and then drops
 * what is no folder. The resulting list is passed back into DriveOf and FolderOfDrive, which keep
 * no state of their own. ListFolders and ListFiles share one listing routine and differ only in
 * the test they hand it. File system failures come back as error codes and turn into empty or
 * fallback results.
 */
#include "ui/file_system.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "ui/file_pattern.h"

namespace ui {

namespace {

namespace fs = std::filesystem;

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

void SortNames(std::vector<std::string>& names) {
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const std::string la = Lower(a), lb = Lower(b);
    // std::sort is not stable, so names that differ only in case need this second comparison for a
    // fixed order.
    return la != lb ? la < lb : a < b;
  });
}

bool Hidden(const std::string& name) {
  return !name.empty() && name.front() == '.';
}

// A mount table writes blanks and a few other bytes as octal escapes (\040).
std::string Unescaped(const std::string& field) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    const bool octal = field[i] == '\\' && i + 3 < field.size() &&
                       std::isdigit(static_cast<unsigned char>(field[i + 1])) &&
                       std::isdigit(static_cast<unsigned char>(field[i + 2])) &&
                       std::isdigit(static_cast<unsigned char>(field[i + 3]));
    if (octal) {
      // \040 gives 0 * 64 + 4 * 8 + 0 = 32, a blank.
      out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                               (field[i + 3] - '0'));
      i += 3;
    } else {
      out += field[i];
    }
  }
  return out;
}

bool Under(const std::string& path, const std::string& root) {
  // The root already ends in its slash; the test below would look for a second one and reject
  // "/home".
  if (root == "/") return !path.empty() && path.front() == '/';
  // The byte after the root must be a slash, else "/homework" would count as lying under "/home".
  return path == root || (path.size() > root.size() && path.compare(0, root.size(), root) == 0 &&
                          path[root.size()] == '/');
}

bool SystemMount(const std::string& mount_point) {
  for (const char* system : {"/proc", "/sys", "/dev", "/run"}) {
    if (Under(mount_point, system)) return true;
  }
  return false;
}

// Lists the entries of `folder` that `keep` accepts; nothing when it
// cannot be read.
template <class Keep>
std::optional<std::vector<std::string>> List(const std::string& folder, Keep keep) {
  std::error_code error;
  fs::directory_iterator it(folder, error);
  // A folder that opens but holds nothing gives an empty list instead, so callers can tell the two
  // apart.
  if (error) return std::nullopt;
  std::vector<std::string> names;
  for (const fs::directory_iterator end; it != end; it.increment(error)) {
    if (error) return std::nullopt;
    const std::string name = it->path().filename().string();
    if (!Hidden(name) && keep(*it, name)) names.push_back(name);
  }
  SortNames(names);
  return names;
}

}  // namespace

std::vector<std::string> DriveNamesFrom(std::string_view mount_table) {
  // Both entries stand before any row is read, so the table's own row for "/" is dropped below as
  // a duplicate.
  std::vector<std::string> drives{kFallbackDrive, "/"};
  std::istringstream lines{std::string(mount_table)};
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string device, mount_point;
    if (!(fields >> device >> mount_point)) continue;
    // Unescape only after the split: a blank decoded earlier would cut the mount point in two.
    mount_point = Unescaped(mount_point);
    const bool volume = device.rfind("/dev/", 0) == 0 && !SystemMount(mount_point);
    if (volume && std::find(drives.begin(), drives.end(), mount_point) == drives.end()) {
      drives.push_back(mount_point);
    }
  }
  return drives;
}

std::vector<std::string> DriveNames() {
  // If the table cannot be opened the text stays empty, and the drives are "C:" and "/".
  std::ifstream table("/proc/self/mounts");
  std::ostringstream text;
  text << table.rdbuf();
  std::vector<std::string> drives = DriveNamesFrom(text.str());
  // A file mounted over another (a container's /etc/hosts) is no drive.
  std::erase_if(drives, [](const std::string& drive) {
    std::error_code error;
    // "C:" is no path here and would fail the folder test, so it is exempt.
    return drive != kFallbackDrive && !fs::is_directory(drive, error);
  });
  return drives;
}

std::string DriveOf(const std::string& folder, const std::vector<std::string>& drives) {
  std::string best;
  for (const std::string& drive : drives) {
    // The longest root wins whatever the order: for "/home/ana", "/home" beats "/".
    if (drive != kFallbackDrive && Under(folder, drive) && drive.size() > best.size()) {
      best = drive;
    }
  }
  return best;
}

std::string FolderOfDrive(const std::string& drive, const std::vector<std::string>& drives) {
  if (std::find(drives.begin(), drives.end(), drive) == drives.end()) return {};
  const std::string current = CurrentFolder();
  if (drive == kFallbackDrive || DriveOf(current, drives) == drive) return current;
  return drive;
}

std::string CurrentFolder() {
  std::error_code error;
  const fs::path path = fs::current_path(error);
  return error ? std::string("/") : path.string();
}

std::optional<std::vector<std::string>> ListFolders(const std::string& folder) {
  return List(folder, [](const fs::directory_entry& entry, const std::string&) {
    // The status follows links, so a link to a folder is listed; an entry whose status cannot be
    // read is left out.
    std::error_code error;
    return entry.is_directory(error);
  });
}

std::optional<std::vector<std::string>> ListFiles(const std::string& folder,
                                                  const std::string& pattern) {
  return List(folder, [&pattern](const fs::directory_entry& entry, const std::string& name) {
    std::error_code error;
    return entry.is_regular_file(error) && MatchesPattern(name, pattern);
  });
}

std::string ReadableFolder(const std::string& path) {
  if (path.empty()) return {};
  std::error_code error;
  // The ".." parts are resolved in the text alone: "/a/../b" becomes "/b" even where "/a" is a
  // link.
  std::string folder = fs::absolute(path, error).lexically_normal().string();
  if (error) return {};
  // The size test keeps "/" from becoming empty.
  if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  // Opening the folder is the test: a missing path, a plain file or a folder without read
  // permission all fail here.
  fs::directory_iterator probe(folder, error);
  return error ? std::string() : folder;
}

}  // namespace ui
