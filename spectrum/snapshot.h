// Snapshots of the machine in the .z80 form that Fuse and most Spectrum
// emulators open (version 3, a 48K Spectrum): the CPU's registers, the
// interrupt state, the border, the place in the frame and the 48 KB of RAM.
// The ROM is not in it: the emulator that opens one must run the same ROM.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "spectrum/machine.h"

namespace spectrum {

// The machine as a .z80 file. The CPU must be between two instructions
// and not halted (the form keeps no HALT).
std::string Z80Snapshot(const Machine& machine);

// A machine on `rom` as a file of Z80Snapshot's form leaves it (version 3,
// a 48K Spectrum, each memory block stored as it is); nothing for anything
// else.
std::optional<Machine> ReadZ80Snapshot(std::string_view file,
                                       std::span<const std::uint8_t, kRomBytes> rom);

}  // namespace spectrum
