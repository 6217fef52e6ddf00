// What the drive, folder and file lists show, read from the file system the
// same way on every platform. Toolkit-free.
//
// - Drives: the fallback drive "C:" first (it stands for the drive of the
//   current folder, and the logic falls back to it), then the root "/",
//   then every other mounted volume: a block device mounted on a folder
//   outside /proc, /sys, /dev and /run, in the order of the mount table.
// - Folders and files: hidden entries (a name starting with a dot) are left
//   out, as the file dialogs do; names are sorted ignoring letter case, case
//   breaking ties. A folder that does not exist or cannot be read gives
//   nothing at all (std::nullopt), and the lists refuse to move there.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

inline constexpr char kFallbackDrive[] = "C:";

std::vector<std::string> DriveNames();
// The same from the text of a mount table (/proc/self/mounts).
std::vector<std::string> DriveNamesFrom(std::string_view mount_table);

// The entry of `drives` that `folder` (an absolute path) lies on: the
// longest volume root that holds it; empty when none does.
std::string DriveOf(const std::string& folder, const std::vector<std::string>& drives);

// Where a folder list goes for `drive`: the current folder for "C:" and for
// the volume that holds it, the volume's root for any other volume; empty
// when `drive` is not one of `drives`.
std::string FolderOfDrive(const std::string& drive, const std::vector<std::string>& drives);

// The process's current folder ("/" when it cannot be told).
std::string CurrentFolder();

// The sub-folders of `folder`, and its files (regular files, links to them
// included) that match `pattern` (ui/file_pattern.h).
std::optional<std::vector<std::string>> ListFolders(const std::string& folder);
std::optional<std::vector<std::string>> ListFiles(const std::string& folder,
                                                  const std::string& pattern);

// `path` made absolute, without "." and ".." parts or a closing slash
// (links are left as they are); empty when it names no folder that can be
// read.
std::string ReadableFolder(const std::string& path);

}  // namespace ui
