#include "spectrum/machine.h"

#include <z80ex/z80ex.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace spectrum {

namespace {

constexpr std::uint16_t kLdBytes = 0x0556;  // the ROM's LD-BYTES
constexpr std::uint16_t kBordcr = 0x5C48;
// The ULA holds the interrupt line low for this long at the start of a frame.
constexpr std::int64_t kInterruptTStates = 32;
constexpr std::uint8_t kCarry = 0x01;
constexpr std::uint8_t kHalt = 0x76;

constexpr Z80_REG_T kRegisters[] = {regAF,  regBC,  regDE, regHL, regAF_,  regBC_,
                                    regDE_, regHL_, regIX, regIY, regPC,   regSP,
                                    regI,   regR,   regR7, regIM, regIFF1, regIFF2};

}  // namespace

struct Machine::Cpu {
  Z80EX_CONTEXT* context = nullptr;
  ~Cpu() {
    if (context != nullptr) z80ex_destroy(context);
  }
};

namespace {

Machine* Self(void* user_data) {
  return static_cast<Machine*>(user_data);
}

}  // namespace

Machine::Machine(std::span<const std::uint8_t, kRomBytes> rom) : cpu_(std::make_unique<Cpu>()) {
  std::copy(rom.begin(), rom.end(), memory_.begin());
  Bind();
  z80ex_reset(cpu_->context);
}

Machine::~Machine() = default;

Machine::Machine(const Machine& other) : cpu_(std::make_unique<Cpu>()) {
  Bind();
  *this = other;
}

Machine& Machine::operator=(const Machine& other) {
  if (this == &other) return *this;
  memory_ = other.memory_;
  for (const Z80_REG_T reg : kRegisters) {
    z80ex_set_reg(cpu_->context, reg, z80ex_get_reg(other.cpu_->context, reg));
  }
  border_ = other.border_;
  tstates_ = other.tstates_;
  frame_tstates_ = other.frame_tstates_;
  tape_ = other.tape_;
  tape_next_ = other.tape_next_;
  return *this;
}

// The callbacks the CPU calls for each memory and port access; `user_data`
// is the machine, which owns the CPU.
void Machine::Bind() {
  const auto read = [](Z80EX_CONTEXT*, Z80EX_WORD address, int, void* user_data) -> Z80EX_BYTE {
    return Self(user_data)->memory_[address];
  };
  const auto write = [](Z80EX_CONTEXT*, Z80EX_WORD address, Z80EX_BYTE value, void* user_data) {
    if (address >= kRomBytes) Self(user_data)->memory_[address] = value;
  };
  // Port 254 with no key pressed and no tape signal reads all ones, as does
  // any other port (nothing drives the bus).
  const auto in = [](Z80EX_CONTEXT*, Z80EX_WORD, void*) -> Z80EX_BYTE { return 0xFF; };
  const auto out = [](Z80EX_CONTEXT*, Z80EX_WORD port, Z80EX_BYTE value, void* user_data) {
    if ((port & 1) == 0) Self(user_data)->border_ = value & 7;
  };
  const auto vector = [](Z80EX_CONTEXT*, void*) -> Z80EX_BYTE { return 0xFF; };
  cpu_->context = z80ex_create(read, this, write, this, in, this, out, this, vector, this);
}

std::uint16_t Machine::PeekWord(std::uint16_t address) const {
  return static_cast<std::uint16_t>(memory_[address] |
                                    memory_[static_cast<std::uint16_t>(address + 1)] << 8);
}

void Machine::Poke(std::uint16_t address, std::uint8_t value) {
  if (address >= kRomBytes) memory_[address] = value;
}

void Machine::PokeWord(std::uint16_t address, std::uint16_t value) {
  Poke(address, static_cast<std::uint8_t>(value & 0xFF));
  Poke(static_cast<std::uint16_t>(address + 1), static_cast<std::uint8_t>(value >> 8));
}

std::uint16_t Machine::Pc() const {
  return z80ex_get_reg(cpu_->context, regPC);
}

std::uint16_t Machine::Sp() const {
  return z80ex_get_reg(cpu_->context, regSP);
}

std::uint16_t Machine::Hl() const {
  return z80ex_get_reg(cpu_->context, regHL);
}

Registers Machine::CpuRegisters() const {
  Z80EX_CONTEXT* cpu = cpu_->context;
  const auto get = [cpu](Z80_REG_T reg) { return z80ex_get_reg(cpu, reg); };
  Registers registers;
  registers.af = get(regAF);
  registers.bc = get(regBC);
  registers.de = get(regDE);
  registers.hl = get(regHL);
  registers.af_ = get(regAF_);
  registers.bc_ = get(regBC_);
  registers.de_ = get(regDE_);
  registers.hl_ = get(regHL_);
  registers.ix = get(regIX);
  registers.iy = get(regIY);
  registers.pc = get(regPC);
  registers.sp = get(regSP);
  registers.i = static_cast<std::uint8_t>(get(regI));
  // z80ex counts the refresh register's low 7 bits and keeps bit 7 apart.
  registers.r = static_cast<std::uint8_t>((get(regR) & 0x7F) | (get(regR7) & 0x80));
  registers.im = static_cast<std::uint8_t>(get(regIM));
  registers.iff1 = get(regIFF1) != 0;
  registers.iff2 = get(regIFF2) != 0;
  return registers;
}

void Machine::SetCpuRegisters(const Registers& registers) {
  Z80EX_CONTEXT* cpu = cpu_->context;
  const auto set = [cpu](Z80_REG_T reg, unsigned value) {
    z80ex_set_reg(cpu, reg, static_cast<Z80EX_WORD>(value));
  };
  set(regAF, registers.af);
  set(regBC, registers.bc);
  set(regDE, registers.de);
  set(regHL, registers.hl);
  set(regAF_, registers.af_);
  set(regBC_, registers.bc_);
  set(regDE_, registers.de_);
  set(regHL_, registers.hl_);
  set(regIX, registers.ix);
  set(regIY, registers.iy);
  set(regPC, registers.pc);
  set(regSP, registers.sp);
  set(regI, registers.i);
  set(regR, registers.r);
  set(regR7, registers.r & 0x80);
  set(regIM, registers.im);
  set(regIFF1, registers.iff1 ? 1 : 0);
  set(regIFF2, registers.iff2 ? 1 : 0);
}

void Machine::InsertTape(std::vector<std::string> blocks) {
  tape_ = std::move(blocks);
  tape_next_ = 0;
}

// LD-BYTES called with A the flag wanted, the carry set to load (clear to
// verify), IX the destination and DE the length.
void Machine::LoadFromTape() {
  Z80EX_CONTEXT* cpu = cpu_->context;
  const std::string& block = tape_[tape_next_++];
  const std::uint16_t af = z80ex_get_reg(cpu, regAF);
  const std::uint8_t flag = static_cast<std::uint8_t>(af >> 8);
  const bool load = (af & kCarry) != 0;
  std::uint16_t ix = z80ex_get_reg(cpu, regIX);
  std::uint16_t de = z80ex_get_reg(cpu, regDE);
  bool loaded = !block.empty() && static_cast<std::uint8_t>(block[0]) == flag;
  if (loaded) {
    const std::size_t length = block.size() - 1;
    loaded = length == de;
    const std::size_t count = std::min<std::size_t>(length, de);
    for (std::size_t i = 0; i < count; ++i) {
      const auto byte = static_cast<std::uint8_t>(block[1 + i]);
      if (load) {
        Poke(ix, byte);
      } else if (memory_[ix] != byte) {
        loaded = false;
      }
      ++ix;
      --de;
    }
  }
  z80ex_set_reg(cpu, regIX, ix);
  z80ex_set_reg(cpu, regDE, de);
  z80ex_set_reg(cpu, regAF, static_cast<std::uint16_t>((af & 0xFF00) | (loaded ? kCarry : 0)));
  // SA/LD-RET: the border back from BORDCR, interrupts on; then the return.
  border_ = (memory_[kBordcr] >> 3) & 7;
  z80ex_set_reg(cpu, regIFF1, 1);
  z80ex_set_reg(cpu, regIFF2, 1);
  const std::uint16_t sp = z80ex_get_reg(cpu, regSP);
  z80ex_set_reg(cpu, regPC, PeekWord(sp));
  z80ex_set_reg(cpu, regSP, static_cast<std::uint16_t>(sp + 2));
}

Machine::Stop Machine::Run(Watcher& watcher, const Budget& budget) {
  Z80EX_CONTEXT* cpu = cpu_->context;
  // The addresses to look at before an instruction: the watcher's (every
  // one when it names none) and the loader's while the tape has blocks.
  const std::span<const std::uint16_t> named = watcher.Addresses();
  const bool every = named.empty();
  std::array<int, Watcher::kWatchedAddresses> watched;
  watched.fill(-1);
  std::copy_n(named.begin(), std::min(named.size(), watched.size()), watched.begin());
  const int loader = tape_next_ < tape_.size() ? kLdBytes : -1;
  // The clocks in locals for the loop, kept in the machine at every exit.
  std::int64_t now = tstates_, frame = frame_tstates_;
  const std::int64_t end = now + budget.tstates;
  const auto stop = [&](Stop why) {
    tstates_ = now;
    frame_tstates_ = frame;
    return why;
  };
  while (now < end) {
    if (frame >= kFrameTStates) {
      frame -= kFrameTStates;
      if (budget.used != nullptr) budget.used->fetch_add(kFrameTStates, std::memory_order_relaxed);
      if (budget.cancel != nullptr && budget.cancel->load(std::memory_order_relaxed)) {
        return stop(Stop::kCancelled);
      }
    }
    // The interrupt is taken while the line is low and the CPU accepts it.
    if (frame < kInterruptTStates && z80ex_int_possible(cpu)) {
      const int taken = z80ex_int(cpu);
      now += taken;
      frame += taken;
      if (taken > 0) continue;
    }
    const std::uint16_t pc = z80ex_get_reg(cpu, regPC);
    if (memory_[pc] == kHalt && z80ex_doing_halt(cpu)) {
      // HALT repeats a NOP (4 T-states, one refresh step) until the next
      // interrupt: skip to it at once.
      const std::int64_t steps = (std::min(kFrameTStates, frame + (end - now)) - frame + 3) / 4;
      const std::uint16_t r = z80ex_get_reg(cpu, regR);
      z80ex_set_reg(cpu, regR, static_cast<std::uint16_t>((r + steps) & 0x7F));
      now += steps * 4;
      frame += steps * 4;
      continue;
    }
    const bool watched_here = every || pc == watched[0] || pc == watched[1] || pc == watched[2];
    // Between two steps of one instruction (after its prefix) is not
    // before an instruction.
    if ((watched_here || pc == loader) && z80ex_last_op_type(cpu) == 0) {
      if (watched_here) {
        stop(Stop::kWatcher);
        if (watcher.Before(pc)) return Stop::kWatcher;
      }
      if (pc == loader && tape_next_ < tape_.size()) {
        LoadFromTape();
        continue;
      }
    }
    const int taken = z80ex_step(cpu);
    now += taken;
    frame += taken;
  }
  return stop(Stop::kBudget);
}

}  // namespace spectrum
