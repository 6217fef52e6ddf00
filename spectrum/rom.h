// Which 48K ROM the embedded Spectrum runs, and reading it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "converter/files.h"
#include "spectrum/machine.h"

namespace spectrum {

// Debian's packages: the original Sinclair ROM (spectrum-roms, non-free)
// and the free OpenSE BASIC (opense-basic).
inline constexpr const char* kOriginalRomPath = "/usr/share/spectrum-roms/48.rom";
inline constexpr const char* kOpenSeRomPath = "/usr/share/spectrum-roms/opense.rom";

// Which ROM a file holds, as its copyright message tells.
enum class RomKind { kOriginal, kOpenSe, kOther };

// A ROM as read; the editor names it from its kind and path in the
// language of its interface.
struct Rom {
  std::string path;
  std::array<std::uint8_t, kRomBytes> bytes{};
  RomKind kind = RomKind::kOther;
};

// Why a ROM could not be used, as data, for the editor to say in the
// language of its interface.
struct RomFailure {
  enum class Kind {
    kNone,
    kFolder,      // the path names a folder
    kNotAFile,    // a named pipe, a device or a socket (`file` says which)
    kUnreadable,  // the file cannot be reached, opened or read (`file` says why)
    kWrongSize,   // the file is not 16384 bytes long
    kNoBasic,     // the ROM does not start a Spectrum's BASIC
    kCancelled,   // the boot was cancelled
  };
  Kind kind = Kind::kNone;
  std::string path;      // the ROM's file
  std::string reason;    // kUnreadable: the system's reason; empty when it gave none
  std::size_t size = 0;  // kWrongSize: the file's length in bytes
  // kNotAFile, kUnreadable: what stat or opening found at the path.
  converter::FileCheck file;
};

struct RomLoad {
  std::shared_ptr<const Rom> rom;  // null when the file could not be used
  // Why not: it is a folder, cannot be read, or is not 16384 bytes long.
  // Kind::kNone when the ROM was read.
  RomFailure failure;
};

// The ROM to use: $PLUMIO_ROM when it is set and not empty; else `kept`,
// the ROM file the user's settings name, when not empty; else UsualRomPath().
std::string ChosenRomPath(const std::string& kept = "");

// The ROM the editor runs when none is chosen: the original ROM where it is
// installed, else OpenSE BASIC's path (whether or not it is there).
std::string UsualRomPath();

// Reads the ROM file at `path`: a plain file of exactly 16384 bytes. What
// is not (a folder, a named pipe, a device such as /dev/zero, a file of
// another length) is refused from its stat, without being opened or read,
// so that nothing waits or fills the memory. Never throws.
RomLoad LoadRom(const std::string& path);

}  // namespace spectrum
