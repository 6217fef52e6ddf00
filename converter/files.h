// Reading a listing and replacing a file whole, so that a failed write never
// leaves a half-written or emptied file behind. The one writer of the
// editor's listings and the converter's tapes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace converter {

// Whether a path names a plain file that can be read, found with stat
// (through its links) before anything opens it: opening a named pipe waits
// for a writer, reading one or a device (/dev/zero) may never end.
struct FileCheck {
  enum class Problem {
    kNone,
    kMissing,    // nothing there (or a dangling link)
    kLinkLoop,   // the links go round in a loop, or too many of them
    kDenied,     // no permission to reach or read it
    kFolder,     // a folder
    kNamedPipe,  // a named pipe (FIFO)
    kDevice,     // a character or block device
    kSocket,     // a socket
    kTooLong,    // a plain file longer than the reader takes
    kOther,      // the system's own reason, in system_error
  };
  Problem problem = Problem::kNone;
  int system_error = 0;     // the errno behind kMissing, kLinkLoop, kDenied and kOther
  std::uintmax_t size = 0;  // the file's length in bytes, when stat gave it
};

// What stands at `path`: kNone for a plain file of at most `longest` bytes.
FileCheck CheckPlainFile(const std::string& path,
                         std::uintmax_t longest = static_cast<std::uintmax_t>(-1));

// The check for an errno that opening or stat gave.
FileCheck::Problem ProblemOfError(int error);

// The reason in the converter's words ("it is a named pipe, not a plain
// file", the system's text for the others); `longest` is the limit that
// kTooLong passed.
std::string CheckReason(const FileCheck& check, std::uintmax_t longest);

struct FileContent {
  std::string bytes;
  std::string error;  // empty when the file was read
  FileCheck check;    // why not, as data; Problem::kNone when it was read
};

// The whole file, or why it cannot be read ("cannot read PATH: reason").
// Anything that is not a plain file (a folder, a named pipe, a device, a
// socket) is refused before it is opened, and so is a file of more than
// `longest` bytes; reading also stops there, should the file grow.
FileContent ReadWholeFile(const std::string& path, std::size_t longest);

// Writes bytes to a temporary file beside the file and renames it over the
// file, so that the file holds either its old content or all of the new.
// A symbolic link is written through: the file it leads to at the end of
// the links is replaced (created, when it is not there) and the links stay.
// The new file keeps the permissions of the old, or takes those the umask
// gives a new file. Refused, leaving everything as it was:
// - an existing file that this process may not write, or that has no
//   write permission for its owner (read-only, even for root);
// - anything that is not a plain file (a folder, a named pipe, a device, a
//   socket), unopened, since opening a pipe or a device may wait for ever;
// - any step that fails, up to the data being on the disk (write, fsync,
//   close) and the rename.
// A successful write removes this writer's own temporary files older than a
// day from the folder (left by a save that was killed). Returns why the file
// was not written ("cannot write PATH: reason", with "(a link to TARGET)"
// after PATH when a link led elsewhere), or an empty text.
std::string ReplaceFile(const std::string& path, std::string_view bytes);

// What was at the path instead of a plain file that may be replaced.
enum class WriteRefusal {
  kNone,       // nothing refused: a step failed (error says which way) or the file was written
  kNoName,     // the path names no file
  kFolder,     // a folder of that name
  kNamedPipe,  // a named pipe
  kSocket,
  kDevice,
  kNotPlainFile,  // anything else that is not a plain file
  kReadOnly,      // a plain file that this process may not write
};

// ReplaceFile's outcome in full, for callers that tell the user why in
// their own words, and that check afterwards whether the file is still the
// one written.
struct WriteResult {
  std::string message;  // ReplaceFile's text; empty when the file was written
  int error = 0;        // the system's error number behind a failure (ENOSPC, ELOOP, EACCES...)
  WriteRefusal refusal = WriteRefusal::kNone;
  std::string target;  // the file at the end of the links, written or meant to be
  // The written file on disk, when written.
  unsigned long long device = 0, inode = 0;
  bool Written() const { return message.empty(); }
};

// ReplaceFile, telling all of the above.
WriteResult WriteFileWhole(const std::string& path, std::string_view bytes);

// Where a path leads at the end of its symbolic links (the path itself when
// it is no link), as ReplaceFile follows them.
struct LinkEnd {
  std::string path;           // lexically normal; a relative link is taken from its folder
  bool through_link = false;  // the path is a link
  bool exists = false;        // something is at the end
  int error = 0;              // why the links could not be followed (ELOOP...); 0 when they could
};
LinkEnd WhereLinksLead(const std::string& path);

// Whether the file at `path` is the one written (device and inode) and
// holds exactly `bytes`; false when it cannot be read.
bool StillTheFileWritten(const std::string& path, const WriteResult& written,
                         std::string_view bytes);

// Whether the two paths name the same file on disk (through links, other
// names for one folder, hard links). False when either is not there.
bool SameFile(const std::string& a, const std::string& b);

}  // namespace converter
