#include "converter/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace converter {

namespace {

std::string Reason() {
  return std::strerror(errno);
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A file (or what a link leads to) that this process may not write; errno
// then says why.
bool ExistsReadOnly(const std::string& path) {
  if (faccessat(AT_FDCWD, path.c_str(), F_OK, AT_EACCESS) != 0) return false;
  return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0;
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

// The permissions a newly created file gets: read and write for all, less
// what the umask takes away.
mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

FileContent ReadWholeFile(const std::string& path, std::size_t longest) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {{}, "cannot read " + path + ": " + Reason()};
  struct stat status {};
  if (fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
    close(fd);
    return {{}, "cannot read " + path + ": it is a folder"};
  }
  FileContent content;
  std::vector<char> buffer(1 << 16);
  for (;;) {
    const ssize_t got = read(fd, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      content = {{}, "cannot read " + path + ": " + Reason()};
      break;
    }
    if (got == 0) break;
    content.bytes.append(buffer.data(), static_cast<std::size_t>(got));
    if (content.bytes.size() > longest) {
      content = {{},
                 "cannot read " + path + ": it holds more than " + std::to_string(longest) +
                     " bytes, far more than a listing of a Spectrum program"};
      break;
    }
  }
  close(fd);
  return content;
}

std::string ReplaceFile(const std::string& path, std::string_view bytes) {
  const std::string failure = "cannot write " + path + ": ";
  if (path.empty() || path.back() == '/') return failure + "no file name";
  if (ExistsReadOnly(path)) return failure + Reason();
  // A short name of its own, so that it fits wherever the name of path does.
  std::string temporary = FolderOf(path) + "/.lintap-XXXXXX";
  std::vector<char> name(temporary.begin(), temporary.end());
  name.push_back('\0');
  const int fd = mkstemp(name.data());
  if (fd < 0) return failure + Reason();
  temporary = name.data();
  std::string error;
  if (!WriteAll(fd, bytes) || fchmod(fd, NewFileMode()) != 0) error = Reason();
  if (close(fd) != 0 && error.empty()) error = Reason();
  if (error.empty() && std::rename(temporary.c_str(), path.c_str()) != 0) error = Reason();
  if (!error.empty()) {
    unlink(temporary.c_str());
    return failure + error;
  }
  return {};
}

}  // namespace converter
