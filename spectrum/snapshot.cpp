#include "spectrum/snapshot.h"

#include <array>
#include <cstdint>

namespace spectrum {

namespace {

constexpr std::size_t kBaseHeader = 30;
constexpr std::size_t kVersion3Extra = 54;  // the additional header's length
constexpr std::size_t kPageBytes = 16'384;
constexpr std::uint16_t kStored = 0xFFFF;  // a block's length for 16 KB stored as it is
constexpr std::int64_t kQuarterFrame = kFrameTStates / 4;

// The 48K's RAM pages as the form numbers them, each with its address.
struct Page {
  std::uint8_t number;
  std::uint16_t address;
};
constexpr std::array<Page, 3> kPages{{{8, 0x4000}, {4, 0x8000}, {5, 0xC000}}};

void PutWord(std::string& file, std::size_t at, std::uint16_t value) {
  file[at] = static_cast<char>(value & 0xFF);
  file[at + 1] = static_cast<char>(value >> 8);
}

std::uint8_t Byte(std::string_view file, std::size_t at) {
  return static_cast<std::uint8_t>(file[at]);
}

std::uint16_t Word(std::string_view file, std::size_t at) {
  return static_cast<std::uint16_t>(Byte(file, at) | Byte(file, at + 1) << 8);
}

}  // namespace

std::string Z80Snapshot(const Machine& machine) {
  const Registers r = machine.CpuRegisters();
  std::string file(kBaseHeader + 2 + kVersion3Extra, '\0');
  file[0] = static_cast<char>(r.af >> 8);
  file[1] = static_cast<char>(r.af & 0xFF);
  PutWord(file, 2, r.bc);
  PutWord(file, 4, r.hl);
  PutWord(file, 6, 0);  // PC 0: the PC and the machine follow in the extra header
  PutWord(file, 8, r.sp);
  file[10] = static_cast<char>(r.i);
  file[11] = static_cast<char>(r.r & 0x7F);
  file[12] = static_cast<char>(((r.r >> 7) & 1) | (machine.Border() & 7) << 1);
  PutWord(file, 13, r.de);
  PutWord(file, 15, r.bc_);
  PutWord(file, 17, r.de_);
  PutWord(file, 19, r.hl_);
  file[21] = static_cast<char>(r.af_ >> 8);
  file[22] = static_cast<char>(r.af_ & 0xFF);
  PutWord(file, 23, r.iy);
  PutWord(file, 25, r.ix);
  file[27] = r.iff1 ? 1 : 0;
  file[28] = r.iff2 ? 1 : 0;
  file[29] = static_cast<char>(r.im & 3);
  PutWord(file, 30, kVersion3Extra);
  PutWord(file, 32, r.pc);
  file[34] = 0;  // a 48K Spectrum
  // The place in the frame: the quarter it is in (counted from 3) and the
  // T-states left to that quarter's end.
  const std::int64_t t = machine.FrameTStates();
  const std::int64_t quarter = t / kQuarterFrame;
  PutWord(file, 55, static_cast<std::uint16_t>((quarter + 1) * kQuarterFrame - t - 1));
  file[57] = static_cast<char>((quarter + 3) % 4);
  // Bytes 0-8191 and 8192-16383 are ROM (0), as the other fields left zero
  // say no joystick keys, no interface paged and no sound chip.
  const auto memory = machine.Memory();
  for (const Page& page : kPages) {
    std::string block(3, '\0');
    PutWord(block, 0, kStored);
    block[2] = static_cast<char>(page.number);
    block.append(reinterpret_cast<const char*>(memory.data()) + page.address, kPageBytes);
    file += block;
  }
  return file;
}

std::optional<Machine> ReadZ80Snapshot(std::string_view file,
                                       std::span<const std::uint8_t, kRomBytes> rom) {
  if (file.size() < kBaseHeader + 2 || Word(file, 6) != 0) return std::nullopt;
  const std::size_t extra = Word(file, 30);
  if (extra != kVersion3Extra) return std::nullopt;
  const std::size_t header = kBaseHeader + 2 + extra;
  if (file.size() < header || Byte(file, 34) != 0) return std::nullopt;  // a 48K only

  Machine machine(rom);
  Registers r;
  r.af = static_cast<std::uint16_t>(Byte(file, 0) << 8 | Byte(file, 1));
  r.bc = Word(file, 2);
  r.hl = Word(file, 4);
  r.sp = Word(file, 8);
  r.i = Byte(file, 10);
  r.r = static_cast<std::uint8_t>((Byte(file, 11) & 0x7F) | (Byte(file, 12) & 1) << 7);
  r.de = Word(file, 13);
  r.bc_ = Word(file, 15);
  r.de_ = Word(file, 17);
  r.hl_ = Word(file, 19);
  r.af_ = static_cast<std::uint16_t>(Byte(file, 21) << 8 | Byte(file, 22));
  r.iy = Word(file, 23);
  r.ix = Word(file, 25);
  r.iff1 = Byte(file, 27) != 0;
  r.iff2 = Byte(file, 28) != 0;
  r.im = Byte(file, 29) & 3;
  r.pc = Word(file, 32);
  machine.SetCpuRegisters(r);
  machine.SetBorder((Byte(file, 12) >> 1) & 7);
  const std::int64_t quarter = (Byte(file, 57) + 1) % 4;
  const std::int64_t t = (quarter + 1) * kQuarterFrame - (Word(file, 55) + 1);
  machine.SetFrameTStates(t >= 0 && t < kFrameTStates ? t : 0);

  std::array<bool, kPages.size()> loaded{};
  for (std::size_t at = header; at < file.size();) {
    if (file.size() - at < 3) return std::nullopt;
    const std::uint16_t length = Word(file, at);
    const std::uint8_t number = Byte(file, at + 2);
    at += 3;
    if (length != kStored || file.size() - at < kPageBytes) return std::nullopt;
    std::size_t index = 0;
    while (index < kPages.size() && kPages[index].number != number) ++index;
    if (index == kPages.size() || loaded[index]) return std::nullopt;
    const std::string_view block = file.substr(at, kPageBytes);
    std::copy(block.begin(), block.end(),
              machine.Ram().begin() + (kPages[index].address - kRomBytes));
    loaded[index] = true;
    at += kPageBytes;
  }
  for (const bool page : loaded) {
    if (!page) return std::nullopt;
  }
  return machine;
}

}  // namespace spectrum
