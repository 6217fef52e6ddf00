// Paths of the template picker: the file a selection names and whether a
// drive of the drive list can be read.
#pragma once

#include <string>

namespace templates {

// The drive list's first entry, which stands for the drive of the current
// folder; the picker falls back to it when a drive cannot be read.
inline constexpr const char* kFallbackDrive = "C:";

// The folder the lists move to when the user gives up on a drive: the
// current folder, on the fallback drive.
std::string FallbackFolder();

// `folder`, a separator unless it ends in one, and `name`. With no name it
// is the folder and the separator.
std::string JoinPath(const std::string& folder, const std::string& name);

// Whether the folders of `drive` (a root or mount point, or the fallback
// entry) can be listed.
bool DriveReadable(const std::string& drive);

// The drive's name as the warning shows it: in capitals.
std::string DriveCaption(const std::string& drive);

}  // namespace templates
