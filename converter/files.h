// Reading the listing and writing the tape, so that a failed write never
// leaves a half-written or emptied file behind.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace converter {

struct FileContent {
  std::string bytes;
  std::string error;  // empty when the file was read
};

// The whole file, or why it cannot be read ("cannot read PATH: reason"),
// also when it holds more than longest bytes: reading stops there, so that
// an endless file (/dev/zero, a pipe) neither hangs nor fills the memory.
FileContent ReadWholeFile(const std::string& path, std::size_t longest);

// Writes bytes to a temporary file in the same folder and renames it over
// path, so that path holds either its old content or all of the new. An
// existing file that cannot be written (read-only) is left alone, as the
// editor leaves its own. Returns why that failed ("cannot write PATH:
// reason"), or an empty text.
std::string ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace converter
