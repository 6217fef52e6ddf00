// The hardware of a 48K ZX Spectrum: a Z80 (z80ex), 16 KB of ROM and 48 KB
// of RAM, the ULA's port (the keyboard with no key pressed, the border) and
// its 50 Hz maskable interrupt, and a tape deck that hands blocks to the
// ROM's loader directly. The ULA's memory contention is left out: a program
// takes a little less Spectrum time than on a real one, and does the same.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace spectrum {

inline constexpr std::size_t kRomBytes = 16'384;
inline constexpr std::size_t kMemoryBytes = 65'536;
inline constexpr std::size_t kDisplayBytes = 6'912;  // bitmap, then attributes, from 16384
inline constexpr std::int64_t kFrameTStates = 69'888;
inline constexpr double kClockHz = 3'500'000.0;

// Spectrum time in T-states and in seconds.
constexpr std::int64_t SecondsToTStates(double seconds) {
  return static_cast<std::int64_t>(seconds * kClockHz);
}
constexpr double TStatesToSeconds(std::int64_t tstates) {
  return static_cast<double>(tstates) / kClockHz;
}

// How long a run may go on: Spectrum time (two minutes unless told), and a
// flag another thread sets to end it early (checked once a frame; may be
// null).
struct Budget {
  std::int64_t tstates = SecondsToTStates(120);
  const std::atomic<bool>* cancel = nullptr;
  // When set, gains the T-states a run takes, a frame at a time, so that
  // another thread can follow the run.
  std::atomic<std::int64_t>* used = nullptr;
};

// What a Machine::Run calls before instructions.
class Watcher {
 public:
  virtual ~Watcher() = default;
  // The CPU is about to execute the instruction at `pc`; true ends the run
  // there.
  virtual bool Before(std::uint16_t pc) = 0;
  // The addresses (at most kWatchedAddresses) at which Before is called;
  // none: before every instruction. Fewer calls keep the machine fast.
  static constexpr std::size_t kWatchedAddresses = 3;
  virtual std::span<const std::uint16_t> Addresses() const { return {}; }
};

// The Z80's registers as a snapshot keeps them.
struct Registers {
  std::uint16_t af = 0, bc = 0, de = 0, hl = 0;
  std::uint16_t af_ = 0, bc_ = 0, de_ = 0, hl_ = 0;  // the alternate set
  std::uint16_t ix = 0, iy = 0, pc = 0, sp = 0;
  std::uint8_t i = 0, r = 0;  // r with its bit 7
  std::uint8_t im = 0;        // interrupt mode 0, 1 or 2
  bool iff1 = false, iff2 = false;
  friend bool operator==(const Registers&, const Registers&) = default;
};

class Machine {
 public:
  enum class Stop { kWatcher, kBudget, kCancelled };

  // The machine switched on: the CPU reset, the RAM cleared, the border
  // black. The ROM is copied.
  explicit Machine(std::span<const std::uint8_t, kRomBytes> rom);
  ~Machine();
  // A copy holds the same state on a CPU of its own.
  Machine(const Machine& other);
  Machine& operator=(const Machine& other);

  // Runs until the watcher ends it, `budget.tstates` T-states have passed
  // since the call, or the cancel flag is set. The run only stops between
  // whole instructions; a watcher that ends the run leaves the CPU before
  // the instruction it was shown.
  Stop Run(Watcher& watcher, const Budget& budget);

  std::uint8_t Peek(std::uint16_t address) const { return memory_[address]; }
  std::uint16_t PeekWord(std::uint16_t address) const;
  // Writes RAM; the ROM stays as it is.
  void Poke(std::uint16_t address, std::uint8_t value);
  void PokeWord(std::uint16_t address, std::uint16_t value);
  std::span<const std::uint8_t, kMemoryBytes> Memory() const { return memory_; }
  // The RAM from 16384 on, for block moves; writing below it is not possible.
  std::span<std::uint8_t> Ram() { return std::span(memory_).subspan(kRomBytes); }

  std::uint16_t Pc() const;
  std::uint16_t Sp() const;
  std::uint16_t Hl() const;
  Registers CpuRegisters() const;
  // Sets every register, as a snapshot restores them; the CPU is then
  // between two instructions.
  void SetCpuRegisters(const Registers& registers);

  // The colour (0-7) last sent to the border through port 254.
  int Border() const { return border_; }
  void SetBorder(int colour) { border_ = colour & 7; }
  // T-states since the current frame's interrupt began (0 to 69887).
  std::int64_t FrameTStates() const { return frame_tstates_; }
  void SetFrameTStates(std::int64_t tstates) { frame_tstates_ = tstates % kFrameTStates; }
  // T-states since the machine was switched on.
  std::int64_t TStates() const { return tstates_; }

  // Blocks for the ROM's loader (LD-BYTES, 1366), each its flag byte and
  // data as a .tap holds them, without length and checksum. While blocks
  // are left, a call of the loader takes the next one at once: loaded at IX
  // when the flag matches A and the length DE, with the carry set, else
  // none and the carry clear; then it returns as the ROM does (the border
  // from BORDCR, interrupts enabled). With none left the loader runs as on
  // a Spectrum with no tape playing.
  void InsertTape(std::vector<std::string> blocks);
  std::size_t TapeBlocksLeft() const { return tape_.size() - tape_next_; }

 private:
  struct Cpu;
  void Bind();
  void LoadFromTape();

  std::array<std::uint8_t, kMemoryBytes> memory_{};
  std::unique_ptr<Cpu> cpu_;
  int border_ = 0;
  std::int64_t tstates_ = 0;
  std::int64_t frame_tstates_ = 0;  // T-states since the last interrupt began
  std::vector<std::string> tape_;
  std::size_t tape_next_ = 0;
};

}  // namespace spectrum
