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

std::string NameOf(const Rom& rom) {
  switch (rom.kind) {
    case RomKind::kOriginal:
      return "ROM original 48K";
    case RomKind::kOpenSe:
      return "OpenSE BASIC";
    case RomKind::kOther:
      break;
  }
  return "ROM " + std::filesystem::path(rom.path).filename().string();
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
  const auto refused = [&path](std::string error, Kind kind, std::string reason = {},
                               std::size_t size = 0) {
    RomLoad load;
    load.error = std::move(error);
    load.failure.kind = kind;
    load.failure.path = path;
    load.failure.reason = std::move(reason);
    load.failure.size = size;
    return load;
  };
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) {
    return refused("No se puede leer la ROM " + path + ": es una carpeta", Kind::kFolder);
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    const std::string reason = std::strerror(errno);
    return refused("No se puede leer la ROM " + path + ": " + reason, Kind::kUnreadable, reason);
  }
  const std::vector<char> data{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
  if (in.bad()) return refused("No se puede leer la ROM " + path, Kind::kUnreadable);
  if (data.size() != kRomBytes) {
    return refused("La ROM " + path + " tiene " + std::to_string(data.size()) +
                       " bytes; una ROM de 48K tiene 16384",
                   Kind::kWrongSize, {}, data.size());
  }
  auto rom = std::make_shared<Rom>();
  rom->path = path;
  std::copy(data.begin(), data.end(), rom->bytes.begin());
  rom->kind = KindOf(*rom);
  rom->name = NameOf(*rom);
  RomLoad load;
  load.rom = std::move(rom);
  return load;
}

}  // namespace spectrum
