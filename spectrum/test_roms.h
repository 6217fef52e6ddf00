// The ROMs the tests of the embedded Spectrum run, and Spectrums booted on
// them once for all the tests of a program.
#pragma once

#include <optional>
#include <string>

#include "spectrum/spectrum.h"

namespace spectrum::testing {

// The original 48K ROM: Debian's where installed, else the one zx-run uses
// (`zx-run --where`); nothing when neither is there.
std::optional<std::string> OriginalRomPath();
// OpenSE BASIC where installed.
std::optional<std::string> OpenSeRomPath();

// "original" or "opense": its path, if present.
std::optional<std::string> RomPath(const std::string& which);

// A Spectrum booted on the ROM at `path`, once for the process; copy it to
// run programs on it. Null when it does not boot.
const Spectrum* Booted(const std::string& path);

}  // namespace spectrum::testing
