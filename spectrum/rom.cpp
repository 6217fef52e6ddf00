#include "spectrum/rom.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>
#include <vector>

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
  std::error_code ignored;
  if (std::filesystem::is_regular_file(kOriginalRomPath, ignored)) return kOriginalRomPath;
  return kOpenSeRomPath;
}

RomLoad LoadRom(const std::string& path) {
  using Kind = RomFailure::Kind;
  const auto refused = [&path](Kind kind, std::string reason = {}, std::size_t size = 0) {
    RomLoad load;
    load.failure.kind = kind;
    load.failure.path = path;
    load.failure.reason = std::move(reason);
    load.failure.size = size;
    return load;
  };
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) {
    return refused(Kind::kFolder);
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return refused(Kind::kUnreadable, std::strerror(errno));
  }
  const std::vector<char> data{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
  if (in.bad()) return refused(Kind::kUnreadable);
  if (data.size() != kRomBytes) {
    return refused(Kind::kWrongSize, {}, data.size());
  }
  auto rom = std::make_shared<Rom>();
  rom->path = path;
  std::copy(data.begin(), data.end(), rom->bytes.begin());
  rom->kind = KindOf(*rom);
  RomLoad load;
  load.rom = std::move(rom);
  return load;
}

}  // namespace spectrum
