#include "ui/headless/headless_file_lists.h"

#include <algorithm>

#include "ui/file_system.h"
#include "ui/headless/headless_platform.h"

namespace ui::headless {

HeadlessDriveList::HeadlessDriveList(HeadlessWindow& window, const ControlSpec& spec)
    : Basic(window, spec) {
  SetDrive(CurrentFolder());
  if (drive_.empty() && !Drives().empty()) drive_ = Drives().front();
}

std::vector<std::string> HeadlessDriveList::Drives() const {
  return window_.Platform().Drives();
}

void HeadlessDriveList::SetDrive(const std::string& drive) {
  const std::vector<std::string> drives = Drives();
  if (std::find(drives.begin(), drives.end(), drive) != drives.end()) {
    drive_ = drive;
  } else if (const std::string holder = DriveOf(drive, drives); !holder.empty()) {
    drive_ = holder;
  }
}

HeadlessDirList::HeadlessDirList(HeadlessWindow& window, const ControlSpec& spec)
    : Basic(window, spec), path_(CurrentFolder()) {}

void HeadlessDirList::SetPath(const std::string& path) {
  const std::string drive_folder = FolderOfDrive(path, window_.Platform().Drives());
  const std::string folder = ReadableFolder(drive_folder.empty() ? path : drive_folder);
  if (!folder.empty()) path_ = folder;
}

std::vector<std::string> HeadlessDirList::Folders() const {
  return ListFolders(path_).value_or(std::vector<std::string>{});
}

HeadlessFileList::HeadlessFileList(HeadlessWindow& window, const ControlSpec& spec)
    : Basic(window, spec), path_(CurrentFolder()), pattern_(spec.caption) {
  Read();
}

void HeadlessFileList::SetPath(const std::string& path) {
  const std::string folder = ReadableFolder(path);
  if (folder.empty()) return;
  path_ = folder;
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

bool HeadlessFileList::MoveSelection(Key key) {
  if (files_.empty() || key == Key::Enter) return false;
  const auto at = std::find(files_.begin(), files_.end(), selected_);
  std::ptrdiff_t row = 0;  // with nothing selected, any of the keys selects the first file
  if (!selected_.empty() && at != files_.end()) {
    const std::ptrdiff_t now = at - files_.begin();
    const std::ptrdiff_t last = static_cast<std::ptrdiff_t>(files_.size()) - 1;
    row = key == Key::Up     ? std::max<std::ptrdiff_t>(now - 1, 0)
          : key == Key::Down ? std::min(now + 1, last)
          : key == Key::Home ? 0
                             : last;
    if (row == now) return false;
  }
  selected_ = files_[static_cast<std::size_t>(row)];
  return true;
}

void HeadlessFileList::Read() {
  files_ = ListFiles(path_, pattern_).value_or(std::vector<std::string>{});
}

}  // namespace ui::headless
