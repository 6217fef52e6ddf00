#include "converter/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <vector>

namespace converter {

namespace {

namespace fs = std::filesystem;

// As many links as the kernel follows in one path before it gives up.
constexpr int kMostLinks = 40;

// Temporary files older than this are left over from a save that was killed.
constexpr std::time_t kLeftoverAge = 24 * 3600;

// The name of this writer's temporary files: hidden, and short, so that it
// fits wherever the name of the file it replaces does.
constexpr std::string_view kTemporaryStart = ".plumio-save-";
constexpr std::string_view kTemporaryEnd = ".tmp";
// The converter's own name for them before it shared this writer.
constexpr std::string_view kOldTapeTemporaryStart = ".lintap-";

std::string Reason(int error = errno) {
  return std::strerror(error);
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Where a path leads at the end of its links, and what is there.
struct Target {
  std::string path;
  struct stat status {};
  bool exists = false;
  int error = 0;  // why the links could not be followed; 0 when they could
};

Target FollowLinks(const std::string& path) {
  Target target{path};
  for (int links = 0;; ++links) {
    if (lstat(target.path.c_str(), &target.status) != 0) {
      if (errno != ENOENT) target.error = errno;  // else a new file, or a dangling link's
      return target;
    }
    if (!S_ISLNK(target.status.st_mode)) {
      target.exists = true;
      return target;
    }
    if (links == kMostLinks) {  // a loop, most likely: no file to name
      target.path = path;
      target.error = ELOOP;
      return target;
    }
    std::error_code error;
    const fs::path leads_to = fs::read_symlink(target.path, error);
    if (error) {
      target.error = error.value();
      return target;
    }
    // A relative link leads from the folder that holds it.
    target.path = leads_to.is_absolute() ? leads_to.string()
                                         : FolderOf(target.path) + "/" + leads_to.string();
  }
}

// What a file of this mode is, when it is no plain file or folder.
FileCheck::Problem SpecialFile(mode_t mode) {
  using Problem = FileCheck::Problem;
  if (S_ISDIR(mode)) return Problem::kFolder;
  if (S_ISFIFO(mode)) return Problem::kNamedPipe;
  if (S_ISSOCK(mode)) return Problem::kSocket;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return Problem::kDevice;
  if (!S_ISREG(mode)) return Problem::kOther;
  return Problem::kNone;
}

// Why what is at a path that exists cannot be replaced; empty when it can.
std::string CannotReplace(const Target& target) {
  const mode_t mode = target.status.st_mode;
  if (S_ISDIR(mode)) return Reason(EISDIR);
  if (const FileCheck::Problem special = SpecialFile(mode); special != FileCheck::Problem::kNone) {
    return special == FileCheck::Problem::kOther ? "it is not a plain file"
                                                 : CheckReason({special}, 0);
  }
  // A read-only file stays so, also for root, who may write anything: its
  // owner took the write permission away.
  if ((mode & S_IWUSR) == 0) return "it is read-only (its owner may not write it)";
  // A file that this process may not write must not be replaced behind its
  // owner's back, although the folder would let it.
  if (faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0) return Reason();
  return {};
}

// The permissions a newly created file gets: read and write for all, less
// what the umask takes away. The umask is read where the system shows it,
// since setting it to read it would change it for every thread a moment.
mode_t NewFileMode() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("Umask:", 0) == 0) {
      return 0666 & ~static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
    }
  }
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written == 0) errno = EIO;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool Alphanumeric(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  });
}

// The names this writer gives its temporary files (the X of the pattern
// are letters and digits), and those the editor and the converter gave
// theirs before: ".plumio-save-N.tmp", ".lintap-XXXXXX".
bool TemporaryName(std::string_view name) {
  if (name.starts_with(kTemporaryStart) && name.ends_with(kTemporaryEnd)) {
    name.remove_prefix(kTemporaryStart.size());
    name.remove_suffix(kTemporaryEnd.size());
    return Alphanumeric(name);
  }
  if (name.starts_with(kOldTapeTemporaryStart)) {
    name.remove_prefix(kOldTapeTemporaryStart.size());
    return name.size() == 6 && Alphanumeric(name);
  }
  return false;
}

// Removes this user's temporary files in the folder that are older than a
// day: plain files of the temporary names only, never a link or a folder.
void RemoveLeftovers(const std::string& folder) {
  const std::time_t day_ago = std::time(nullptr) - kLeftoverAge;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    if (!TemporaryName(entry->path().filename().native())) continue;
    const std::string path = entry->path().native();
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
        status.st_uid == geteuid() && status.st_mtime < day_ago) {
      unlink(path.c_str());
    }
  }
}

// Makes the rename itself last on the disk. The file is replaced by then,
// so a failure here changes nothing the caller could act on.
void SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

FileCheck::Problem ProblemOfError(int error) {
  using Problem = FileCheck::Problem;
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return Problem::kMissing;
    case ELOOP:
      return Problem::kLinkLoop;
    case EACCES:
    case EPERM:
      return Problem::kDenied;
    case EISDIR:
      return Problem::kFolder;
    default:
      return Problem::kOther;
  }
}

FileCheck CheckPlainFile(const std::string& path, std::uintmax_t longest) {
  FileCheck check;
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) {
    check.system_error = errno;
    check.problem = ProblemOfError(check.system_error);
    return check;
  }
  check.size = static_cast<std::uintmax_t>(status.st_size);
  check.problem = SpecialFile(status.st_mode);
  if (check.problem == FileCheck::Problem::kOther) check.system_error = EINVAL;
  if (check.problem != FileCheck::Problem::kNone) return check;
  if (faccessat(AT_FDCWD, path.c_str(), R_OK, AT_EACCESS) != 0) {
    check.system_error = errno;
    check.problem = ProblemOfError(check.system_error);
  } else if (check.size > longest) {
    check.problem = FileCheck::Problem::kTooLong;
  }
  return check;
}

std::string CheckReason(const FileCheck& check, std::uintmax_t longest) {
  using Problem = FileCheck::Problem;
  switch (check.problem) {
    case Problem::kNone:
      return {};
    case Problem::kFolder:
      return "it is a folder";
    case Problem::kNamedPipe:
      return "it is a named pipe, not a plain file";
    case Problem::kDevice:
      return "it is a device, not a plain file";
    case Problem::kSocket:
      return "it is a socket, not a plain file";
    case Problem::kTooLong:
      return "it holds more than " + std::to_string(longest) +
             " bytes, far more than a listing of a Spectrum program";
    case Problem::kMissing:
    case Problem::kLinkLoop:
    case Problem::kDenied:
    case Problem::kOther:
      break;
  }
  return check.system_error != 0 ? Reason(check.system_error) : "it is not a plain file";
}

FileContent ReadWholeFile(const std::string& path, std::size_t longest) {
  FileContent content;
  const auto refused = [&](FileCheck check) {
    content.bytes.clear();
    content.check = check;
    content.error = "cannot read " + path + ": " + CheckReason(check, longest);
    return content;
  };
  const FileCheck check = CheckPlainFile(path, longest);
  if (check.problem != FileCheck::Problem::kNone) return refused(check);
  // Not blocking, should a named pipe have taken the file's place since.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    const int error = errno;
    return refused({ProblemOfError(error), error, check.size});
  }
  struct stat status {};
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    const FileCheck::Problem special = SpecialFile(status.st_mode);
    close(fd);
    return refused({special == FileCheck::Problem::kNone ? FileCheck::Problem::kOther : special,
                    EINVAL, check.size});
  }
  std::vector<char> buffer(1 << 16);
  for (;;) {
    const ssize_t got = read(fd, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int error = errno;
      close(fd);
      return refused({ProblemOfError(error), error, check.size});
    }
    if (got == 0) break;
    content.bytes.append(buffer.data(), static_cast<std::size_t>(got));
    if (content.bytes.size() > longest) {
      const std::uintmax_t seen = content.bytes.size();
      close(fd);
      return refused({FileCheck::Problem::kTooLong, 0, seen});
    }
  }
  close(fd);
  content.check.size = content.bytes.size();
  return content;
}

namespace {

// The kind of refusal CannotReplace gave for what is at the target.
WriteRefusal RefusalOf(const Target& target) {
  const mode_t mode = target.status.st_mode;
  if (S_ISDIR(mode)) return WriteRefusal::kFolder;
  if (S_ISFIFO(mode)) return WriteRefusal::kNamedPipe;
  if (S_ISSOCK(mode)) return WriteRefusal::kSocket;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return WriteRefusal::kDevice;
  if (!S_ISREG(mode)) return WriteRefusal::kNotPlainFile;
  return WriteRefusal::kReadOnly;
}

}  // namespace

WriteResult WriteFileWhole(const std::string& path, std::string_view bytes) {
  WriteResult result;
  if (path.empty() || path.back() == '/') {
    result.message = "cannot write " + path + ": no file name";
    result.refusal = WriteRefusal::kNoName;
    return result;
  }
  const Target target = FollowLinks(path);
  result.target = target.path;
  std::string failure = "cannot write " + path;
  if (target.path != path) failure += " (a link to " + target.path + ")";
  failure += ": ";
  const auto fail = [&](int error, const std::string& reason = {}) {
    result.error = error;
    result.message = failure + (reason.empty() ? Reason(error) : reason);
    return result;
  };
  if (target.error != 0) return fail(target.error);
  if (target.exists) {
    if (const std::string refused = CannotReplace(target); !refused.empty()) {
      const int access_error = errno;  // faccessat's, for a file that may not be written
      result.refusal = RefusalOf(target);
      const int error = result.refusal == WriteRefusal::kReadOnly ? access_error
                        : result.refusal == WriteRefusal::kFolder ? EISDIR
                                                                  : 0;
      return fail(error, refused);
    }
  }
  const mode_t mode = target.exists ? target.status.st_mode & 07777 : NewFileMode();

  const std::string folder = FolderOf(target.path);
  std::string pattern = folder + "/";
  pattern.append(kTemporaryStart).append("XXXXXX").append(kTemporaryEnd);
  // Created exclusively under a name no other file has.
  const int fd = mkostemps(pattern.data(), static_cast<int>(kTemporaryEnd.size()), O_CLOEXEC);
  if (fd < 0) return fail(errno);
  const std::string& temporary = pattern;
  int error = 0;
  struct stat written {};
  if (!WriteAll(fd, bytes) || fchmod(fd, mode) != 0 || fsync(fd) != 0 || fstat(fd, &written) != 0) {
    error = errno;
  }
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && std::rename(temporary.c_str(), target.path.c_str()) != 0) error = errno;
  if (error != 0) {
    unlink(temporary.c_str());
    return fail(error);
  }
  SyncFolder(folder);
  RemoveLeftovers(folder);
  result.device = written.st_dev;
  result.inode = written.st_ino;
  return result;
}

std::string ReplaceFile(const std::string& path, std::string_view bytes) {
  return WriteFileWhole(path, bytes).message;
}

LinkEnd WhereLinksLead(const std::string& path) {
  const Target target = FollowLinks(path);
  struct stat status {};
  LinkEnd end;
  end.path = fs::path(target.path).lexically_normal().string();
  end.through_link = lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
  end.exists = target.exists;
  end.error = target.error;
  return end;
}

bool StillTheFileWritten(const std::string& path, const WriteResult& written,
                         std::string_view bytes) {
  struct stat status {};
  if (!written.Written() || stat(path.c_str(), &status) != 0 || status.st_dev != written.device ||
      status.st_ino != written.inode || static_cast<std::size_t>(status.st_size) != bytes.size()) {
    return false;
  }
  const FileContent content = ReadWholeFile(path, bytes.size());
  return content.error.empty() && content.bytes == bytes;
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat first {
  }, second{};
  return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

}  // namespace converter
