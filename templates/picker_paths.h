// Paths of the template picker: the file a selection names and whether a
// drive of the drive list can be read.
#pragma once

#include <string>

namespace templates {

// `folder`, a separator unless it ends in one, and `name`. With no name it
// is the folder and the separator.
std::string JoinPath(const std::string& folder, const std::string& name);

// Whether the folders of `drive` (a root or mount point, or the fallback
// drive ui::kFallbackDrive, which stands for the current folder) can be
// listed.
bool DriveReadable(const std::string& drive);

}  // namespace templates
