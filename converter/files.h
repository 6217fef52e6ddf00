// Reading a listing and replacing a file whole, so that a failed write never
// leaves a half-written or emptied file behind. The one writer of the
// editor's listings and the converter's tapes.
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
// A named pipe is not waited for: what has been written into it when it is
// opened is read, and one that nothing wrote into is an error.
FileContent ReadWholeFile(const std::string& path, std::size_t longest);

// Writes bytes to a temporary file beside the file and renames it over the
// file, so that the file holds either its old content or all of the new.
// A symbolic link is written through: the file it leads to at the end of
// the links is replaced (created, when it is not there) and the links stay.
// The new file keeps the permissions of the old, or takes those the umask
// gives a new file. Refused, leaving everything as it was:
// - an existing file that this process may not write (read-only);
// - anything that is not a plain file (a folder, a named pipe, a device, a
//   socket), unopened, since opening a pipe or a device may wait for ever;
// - any step that fails, up to the data being on the disk (write, fsync,
//   close) and the rename.
// A successful write removes this writer's own temporary files older than a
// day from the folder (left by a save that was killed). Returns why the file
// was not written ("cannot write PATH: reason", with "(a link to TARGET)"
// after PATH when a link led elsewhere), or an empty text.
std::string ReplaceFile(const std::string& path, std::string_view bytes);

// Whether the two paths name the same file on disk (through links, other
// names for one folder, hard links). False when either is not there.
bool SameFile(const std::string& a, const std::string& b);

}  // namespace converter
