#include "spectrum/rom.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace spectrum {

namespace {

// Each ROM's copyright message, where it keeps it.
constexpr std::size_t kSinclairCopyrightAt = 0x153A;
constexpr std::string_view kSinclairCopyright = " 1982 Sinclair Research Lt";
constexpr std::size_t kOpenSeCopyrightAt = 0x1399;
constexpr std::string_view kOpenSeCopyright = " 1981 Nine Tiles Networks Lt";

bool Holds(const std::array<std::uint8_t, kRomBytes>& bytes, std::size_t at,
           std::string_view text) {
  return std::equal(text.begin(), text.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at),
                    [](char c, std::uint8_t b) { return static_cast<std::uint8_t>(c) == b; });
}

RomKind KindOf(const Rom& rom) {
  if (Holds(rom.bytes, kSinclairCopyrightAt, kSinclairCopyright)) return RomKind::kOriginal;
  if (Holds(rom.bytes, kOpenSeCopyrightAt, kOpenSeCopyright)) return RomKind::kOpenSe;
  return RomKind::kOther;
}

}  // namespace

std::string ChosenRomPath(const std::string& kept) {
  const char* chosen = std::getenv("PLUMIO_ROM");
  if (chosen != nullptr && *chosen != '\0') return chosen;
  if (!kept.empty()) return kept;
  return UsualRomPath();
}

std::string UsualRomPath() {
  std::error_code ignored;
  if (std::filesystem::is_regular_file(kOriginalRomPath, ignored)) return kOriginalRomPath;
  return kOpenSeRomPath;
}

RomLoad LoadRom(const std::string& path) {
  using Kind = RomFailure::Kind;
  using Problem = converter::FileCheck::Problem;
  const auto refused = [&path](Kind kind, converter::FileCheck file = {}, std::size_t size = 0) {
    RomLoad load;
    load.failure.kind = kind;
    load.failure.path = path;
    if (file.system_error != 0) load.failure.reason = std::strerror(file.system_error);
    load.failure.size = size;
    load.failure.file = file;
    return load;
  };
  const auto not_plain = [&](const converter::FileCheck& file) {
    switch (file.problem) {
      case Problem::kFolder:
        return refused(Kind::kFolder, file);
      case Problem::kNamedPipe:
      case Problem::kDevice:
      case Problem::kSocket:
        return refused(Kind::kNotAFile, file);
      default:
        return refused(Kind::kUnreadable, file);
    }
  };
  const converter::FileCheck file = converter::CheckPlainFile(path);
  if (file.problem != Problem::kNone) return not_plain(file);
  if (file.size != kRomBytes) return refused(Kind::kWrongSize, {}, file.size);
  // Not blocking, should a named pipe have taken the file's place since.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    const int error = errno;
    return refused(Kind::kUnreadable, {converter::ProblemOfError(error), error});
  }
  // What was opened is what was checked, or it is refused as it is now.
  struct stat status {};
  if (fstat(fd, &status) != 0) {
    const int error = errno;
    close(fd);
    return refused(Kind::kUnreadable, {converter::ProblemOfError(error), error});
  }
  if (!S_ISREG(status.st_mode) || static_cast<std::size_t>(status.st_size) != kRomBytes) {
    close(fd);
    const converter::FileCheck now = converter::CheckPlainFile(path);
    if (now.problem != Problem::kNone) return not_plain(now);
    return refused(Kind::kWrongSize, {}, static_cast<std::size_t>(status.st_size));
  }
  auto rom = std::make_shared<Rom>();
  std::size_t got = 0;
  while (got < kRomBytes) {
    const ssize_t n = read(fd, rom->bytes.data() + got, kRomBytes - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno;
      close(fd);
      return refused(Kind::kUnreadable, {converter::ProblemOfError(error), error});
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  close(fd);
  if (got != kRomBytes) return refused(Kind::kWrongSize, {}, got);
  rom->path = path;
  rom->kind = KindOf(*rom);
  RomLoad load;
  load.rom = std::move(rom);
  return load;
}

}  // namespace spectrum
