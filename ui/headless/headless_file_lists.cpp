#include "ui/headless/headless_file_lists.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "ui/file_pattern.h"
#include "ui/headless/headless_platform.h"

namespace ui::headless {

namespace {

namespace fs = std::filesystem;

std::string CurrentFolder() {
  std::error_code error;
  const fs::path path = fs::current_path(error);
  return error ? std::string("/") : path.string();
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

HeadlessDriveList::HeadlessDriveList(HeadlessWindow& window, const ControlSpec& spec)
    : Basic(window, spec) {
  const auto& drives = window.Platform().Drives();
  if (!drives.empty()) drive_ = drives.front();
}

std::vector<std::string> HeadlessDriveList::Drives() const {
  return window_.Platform().Drives();
}

HeadlessDirList::HeadlessDirList(HeadlessWindow& window, const ControlSpec& spec)
    : Basic(window, spec), path_(CurrentFolder()) {}

std::vector<std::string> HeadlessDirList::Folders() const {
  std::vector<std::string> folders;
  std::error_code error;
  for (fs::directory_iterator it(path_, error), end; !error && it != end; it.increment(error)) {
    std::error_code type_error;
    if (it->is_directory(type_error)) folders.push_back(it->path().filename().string());
  }
  std::sort(folders.begin(), folders.end());
  return folders;
}

HeadlessFileList::HeadlessFileList(HeadlessWindow& window, const ControlSpec& spec)
    : Basic(window, spec), path_(CurrentFolder()), pattern_(spec.caption) {
  Read();
}

void HeadlessFileList::SetPath(const std::string& path) {
  path_ = path;
  selected_.clear();
  Read();
}

void HeadlessFileList::SetPattern(const std::string& pattern) {
  pattern_ = pattern;
  selected_.clear();
  Read();
}

void HeadlessFileList::SetSelectedName(const std::string& name) {
  const bool listed = std::find(files_.begin(), files_.end(), name) != files_.end();
  selected_ = listed ? name : std::string();
}

void HeadlessFileList::Refresh() {
  Read();
  SetSelectedName(selected_);
}

void HeadlessFileList::Read() {
  files_.clear();
  std::error_code error;
  for (fs::directory_iterator it(path_, error), end; !error && it != end; it.increment(error)) {
    std::error_code type_error;
    const std::string name = it->path().filename().string();
    if (it->is_regular_file(type_error) && MatchesPattern(name, pattern_)) files_.push_back(name);
  }
  // Alphabetical as a file list shows them: letter case only breaks ties.
  std::sort(files_.begin(), files_.end(), [](const std::string& a, const std::string& b) {
    const std::string la = Lower(a), lb = Lower(b);
    return la != lb ? la < lb : a < b;
  });
}

}  // namespace ui::headless
