// File patterns as the file lists use them: "*.asc;*.tap". Toolkit-free, so
// that every platform lists the same files for the same pattern.
#pragma once

#include <string>

namespace ui {

// Whether a file name matches a pattern: any of its ';'-separated globs
// (* and ?, blanks around them ignored), compared without regard to letter
// case. "*.*" and an empty pattern match every name, also one without a dot.
bool MatchesPattern(const std::string& file_name, const std::string& pattern);

}  // namespace ui
