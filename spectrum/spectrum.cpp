#include "spectrum/spectrum.h"

#include "spectrum/screen_text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>
#include <vector>

namespace spectrum {

namespace {

// System variables.
constexpr std::uint16_t kLastK = 0x5C08;
constexpr std::uint16_t kErrNr = 0x5C3A;
constexpr std::uint16_t kFlags = 0x5C3B;
constexpr std::uint16_t kErrSp = 0x5C3D;
constexpr std::uint16_t kPpc = 0x5C45;
constexpr std::uint16_t kSubppc = 0x5C47;
constexpr std::uint16_t kVars = 0x5C4B;
constexpr std::uint16_t kChans = 0x5C4F;
constexpr std::uint16_t kCurchl = 0x5C51;
constexpr std::uint16_t kProg = 0x5C53;
constexpr std::uint16_t kELine = 0x5C59;
constexpr std::uint16_t kKCur = 0x5C5B;
constexpr std::uint16_t kWorksp = 0x5C61;
constexpr std::uint16_t kStkbot = 0x5C63;
constexpr std::uint16_t kStkend = 0x5C65;
constexpr std::uint16_t kRamtop = 0x5CB2;
constexpr std::uint16_t kSystemVariablesEnd = 0x5CB6;  // where the channel table starts
constexpr std::uint16_t kOldppc = 0x5C6E;
constexpr std::uint16_t kOsppc = 0x5C70;
constexpr std::uint16_t kFlagx = 0x5C71;
constexpr std::uint16_t kAttrP = 23693;    // ATTR_P, the permanent colours
constexpr std::uint16_t kBordcr = 23624;   // BORDCR, the border and the lower screen
constexpr std::uint8_t kInputMode = 0x20;  // FLAGX: the editor takes an INPUT
constexpr std::uint8_t kNewKey = 0x20;     // FLAGS: a key waits in LAST_K

// ERROR-3: every report, whether through RST 8 or not, stores its code
// (held in L) into ERR_NR here.
constexpr std::uint16_t kError3 = 0x0055;

// BASIC's editor asks the keyboard from ED-LOOP through WAIT-KEY and
// INPUT-AD: the stack is then this many bytes below the editor's error
// return, where ERR_SP points (on the original ROM and on OpenSE). Any
// other wait for a key ("scroll?", SAVE's "Start tape, then press any
// key.") comes from inside a statement, deeper in the stack.
constexpr int kEditorWaitDepth = 8;

// Tokens and characters typed.
constexpr char kEnter = 0x0D;
constexpr std::string_view kLoadTape = "\xEF\"\"\x0D";  // LOAD ""
constexpr std::string_view kContinue = "\xE8\x0D";      // CONTINUE
constexpr std::uint8_t kThen = 0xCB;
constexpr std::uint8_t kRem = 0xEA;
constexpr std::uint8_t kNumber = 0x0E;  // followed by a number's 5 bytes
constexpr std::uint8_t kUsr = 0xC0;
constexpr std::uint8_t kChrS = 0xC2;  // CHR$
constexpr std::uint8_t kGoSub = 0xED;
constexpr std::uint8_t kPoke = 0xF4;
constexpr std::uint8_t kStop = 0xE2;
constexpr std::uint8_t kEndMarker = 0x80;  // ends the channel table and the variables

// Room that TEST-ROOM keeps free below the machine stack.
constexpr int kSpareRoom = 80;
constexpr std::size_t kLongestBlock = 0xFFFF;

constexpr std::int64_t kKeyBudget = SecondsToTStates(1);

// Where BASIC asks the keyboard channel for a key: the input routine of
// channel K, the first in the channel table. Zero while the table is not
// set up yet.
std::uint16_t KeyInput(const Machine& machine) {
  const std::uint16_t chans = machine.PeekWord(kChans);
  if (chans < kRomBytes || chans >= kMemoryBytes - 5) return 0;
  return machine.PeekWord(static_cast<std::uint16_t>(chans + 2));
}

// Ends the run when BASIC asks the keyboard for a key for the n-th time.
// Until the channel table is set up, it looks before every instruction.
class ReadyWatcher final : public Watcher {
 public:
  explicit ReadyWatcher(const Machine& machine, int times = 1)
      : machine_(machine), key_input_(KeyInput(machine)), left_(times) {}
  bool Before(std::uint16_t pc) override {
    return pc != 0 && pc == KeyInput(machine_) && --left_ == 0;
  }
  std::span<const std::uint16_t> Addresses() const override {
    return key_input_ == 0 ? std::span<const std::uint16_t>() : std::span(&key_input_, 1);
  }

 private:
  const Machine& machine_;
  const std::uint16_t key_input_;
  int left_;
};

// Ends the run when the ROM has taken the key typed.
class KeyWatcher final : public Watcher {
 public:
  explicit KeyWatcher(const Machine& machine) : machine_(machine) {}
  bool Before(std::uint16_t) override { return (machine_.Peek(kFlags) & kNewKey) == 0; }

 private:
  const Machine& machine_;
};

// Ends the run when BASIC is back in its editor, with the report it
// prints. An error reaches ERROR-3, where its code is noted with the line
// and statement (a STOP's statement is then moved on for CONTINUE); a
// program or command that runs to its end returns to the editor with
// ERR_NR still "OK". BASIC waiting for an INPUT (FLAGX) goes on. A wait
// for a key outside the editor ends the run too, noted as such with the
// line and statement that wait.
class ReportWatcher final : public Watcher {
 public:
  explicit ReportWatcher(const Machine& machine)
      : machine_(machine), key_input_(KeyInput(machine)) {}
  bool Before(std::uint16_t pc) override {
    if (pc == kError3) {
      if (!report_) report_ = Noted((machine_.Hl() & 0xFF) + 1);
      error_ = true;
      return false;
    }
    if (pc != key_input_ || (machine_.Peek(kFlagx) & kInputMode) != 0) return false;
    if (machine_.PeekWord(kErrSp) - machine_.Sp() != kEditorWaitDepth) {
      key_wait_ = Noted(0);
      return true;
    }
    if (!report_) report_ = Noted(machine_.Peek(kErrNr) + 1);
    return true;
  }
  std::span<const std::uint16_t> Addresses() const override { return addresses_; }
  const std::optional<Report>& report() const { return report_; }
  const std::optional<Report>& key_wait() const { return key_wait_; }
  bool error() const { return error_; }  // whether the report came through ERROR-3

 private:
  Report Noted(int code) const {
    const std::uint16_t ppc = machine_.PeekWord(kPpc);
    return Report{code & 0xFF, (ppc & 0x8000) != 0 ? 0 : ppc, machine_.Peek(kSubppc), {}};
  }

  const Machine& machine_;
  const std::uint16_t key_input_;  // where BASIC asks for a key (the channel table stays)
  const std::array<std::uint16_t, 2> addresses_{kError3, key_input_};
  std::optional<Report> report_;
  std::optional<Report> key_wait_;
  bool error_ = false;
};

void PutWord(std::string& bytes, std::size_t value) {
  bytes += static_cast<char>(value & 0xFF);
  bytes += static_cast<char>((value >> 8) & 0xFF);
}

// A program's header and data blocks as SAVE writes them.
std::vector<std::string> ProgramTape(std::string_view program, std::uint16_t autostart_line,
                                     std::string_view name) {
  std::string header(1, '\0');
  header += '\0';  // a program
  std::string padded(name.substr(0, 10));
  padded.resize(10, ' ');
  header += padded;
  PutWord(header, program.size());
  PutWord(header, autostart_line == 0 ? 0x8000 : autostart_line);
  PutWord(header, program.size());  // no variables
  std::string data(1, '\xFF');
  data += program;
  return {std::move(header), std::move(data)};
}

// The blocks of a .tap image: each after its 2-byte length, without its
// checksum. A block cut short ends the tape.
std::vector<std::string> TapeBlocks(std::string_view tape) {
  std::vector<std::string> blocks;
  while (tape.size() >= 2) {
    const std::size_t length =
        static_cast<std::uint8_t>(tape[0]) | static_cast<std::uint8_t>(tape[1]) << 8;
    tape.remove_prefix(2);
    if (length < 2 || length > tape.size()) break;
    blocks.emplace_back(tape.substr(0, length - 1));
    tape.remove_prefix(length);
  }
  return blocks;
}

// A line of a program: its number and all its bytes (number, length, text
// with its ENTER).
struct Line {
  std::uint16_t number = 0;
  std::string_view bytes;
  std::string_view Text() const { return bytes.substr(4); }
};

std::optional<std::vector<Line>> Lines(std::string_view program) {
  std::vector<Line> lines;
  while (!program.empty()) {
    if (program.size() < 4) return std::nullopt;
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(program[i]); };
    const std::uint16_t number = static_cast<std::uint16_t>(byte(0) << 8 | byte(1));
    const std::size_t length = byte(2) | byte(3) << 8;
    if (length == 0 || program.size() < 4 + length || byte(3 + length) != kEnter) {
      return std::nullopt;
    }
    if (!lines.empty() && number <= lines.back().number) return std::nullopt;
    lines.push_back({number, program.substr(0, 4 + length)});
    program.remove_prefix(4 + length);
  }
  return lines;
}

struct Statements {
  int count = 1;
  bool ends_uncertain = false;  // a REM or THEN: what follows it may not run
  bool ends_empty = false;      // the last statement is empty: a ':' and spaces end the line
};

// Counts a line's statements as the ROM's EACH-STMT does: a ':' or THEN
// outside quotes ends one; a number's hidden form is skipped.
Statements CountStatements(std::string_view text) {
  Statements statements;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<std::uint8_t>(text[i]);
    if (c == kNumber) {
      i += 5;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (!quoted && (c == ':' || c == kThen)) {
      ++statements.count;
    }
    if (!quoted && (c == kThen || c == kRem)) statements.ends_uncertain = true;
    if (c != ' ') statements.ends_empty = !quoted && c == ':';
  }
  return statements;
}

// Keywords after which running on from where the last run ended may not
// give what running the whole program gives: they read or write memory
// whose place or contents differ between the two (PEEK, POKE, USR, IN, the
// screen's lower lines, VAL's hidden expressions), take FRAMES (RANDOMIZE),
// jump where lines were added since (GO TO, RUN, CONTINUE, READ's DATA,
// FN's DEF FN), print where the scroll count is set anew by the CONTINUE
// (PRINT, LIST), use channels and the lower screen (INPUT, "#"), or leave
// the program (NEW, CLEAR, the tape and printer commands).
bool LeavesTheRunUncertain(std::uint8_t c) {
  switch (c) {
    case 0xA8:  // FN
    case 0xAA:  // SCREEN$
    case 0xAB:  // ATTR
    case 0xAE:  // VAL$
    case 0xB0:  // VAL
    case 0xBE:  // PEEK
    case 0xBF:  // IN
    case 0xCF:  // CAT
    case 0xD0:  // FORMAT
    case 0xD1:  // MOVE
    case 0xD2:  // ERASE
    case 0xD3:  // OPEN #
    case 0xD4:  // CLOSE #
    case 0xD5:  // MERGE
    case 0xD6:  // VERIFY
    case 0xE0:  // LPRINT
    case 0xE1:  // LLIST
    case 0xE3:  // READ
    case 0xE6:  // NEW
    case 0xE8:  // CONTINUE
    case 0xEC:  // GO TO
    case 0xEE:  // INPUT
    case 0xEF:  // LOAD
    case 0xF0:  // LIST
    case 0xF5:  // PRINT
    case 0xF7:  // RUN
    case 0xF8:  // SAVE
    case 0xF9:  // RANDOMIZE
    case 0xFD:  // CLEAR
    case 0xFF:  // COPY
    case '#':
      return true;
    default:
      return false;
  }
}

// The number written at `at` (its digits, then its hidden form in the
// small-integer form), with nothing after it in its statement; none
// otherwise. `at` moves past it.
std::optional<int> LineNumberAt(std::string_view text, std::size_t& at) {
  while (at < text.size() && (text[at] == ' ' || (text[at] >= '0' && text[at] <= '9'))) ++at;
  if (at + 6 > text.size() || static_cast<std::uint8_t>(text[at]) != kNumber) return std::nullopt;
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[at + i]); };
  if (byte(1) != 0 || byte(2) != 0 || byte(5) != 0) return std::nullopt;
  const int number = byte(3) | byte(4) << 8;
  at += 6;
  while (at < text.size() && text[at] == ' ') ++at;
  if (at < text.size() && text[at] != ':' && text[at] != kEnter) return std::nullopt;
  return number;
}

// The first byte after `at` that is not a space.
std::uint8_t NextByte(std::string_view text, std::size_t at) {
  while (++at < text.size()) {
    if (text[at] != ' ') return static_cast<std::uint8_t>(text[at]);
  }
  return kEnter;
}

// Whether running on in `program` (its lines) from where the run of the
// machine's program (`old_lines`) ended with `end`, as Extend does, gives
// what running the whole of it gives, as far as its text tells: none of the
// keywords above outside strings and REMs; POKE only into a UDG (POKE
// USR "a"+n or USR CHR$ n+n); USR only of a UDG; GO SUB only to a line
// written as a number that the program holds. A GO SUB of a line that ran
// goes to a line the machine's program held, after the STOP's line when it
// ended at a STOP: else it may have gone to where lines are added now.
bool TextMakesItCertain(const std::vector<Line>& lines, const std::vector<Line>& old_lines,
                        const Report& end) {
  const auto holds = [](const std::vector<Line>& in, int number) {
    return std::any_of(in.begin(), in.end(), [&](const Line& l) { return l.number == number; });
  };
  const auto certain = [&](std::string_view text, bool ran) {
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const auto c = static_cast<std::uint8_t>(text[i]);
      if (c == '"') quoted = !quoted;
      if (quoted || c == '"') continue;
      if (c == kNumber) {
        i += 5;
      } else if (c == kRem) {
        return true;
      } else if (LeavesTheRunUncertain(c)) {
        return false;
      } else if (c == kPoke && NextByte(text, i) != kUsr) {
        return false;
      } else if (c == kUsr && NextByte(text, i) != '"' && NextByte(text, i) != kChrS) {
        return false;
      } else if (c == kGoSub) {
        std::size_t at = i + 1;
        const std::optional<int> target = LineNumberAt(text, at);
        if (!target || !holds(lines, *target)) return false;
        if (ran && (!holds(old_lines, *target) || (end.code == 9 && *target <= end.line))) {
          return false;
        }
        i = at - 1;
      }
    }
    return true;
  };
  for (const Line& line : lines) {
    if (!certain(line.Text(), false)) return false;
  }
  for (const Line& line : old_lines) {
    if (!certain(line.Text(), true)) return false;
  }
  return true;
}

// The 14 pointers into the program and work areas, VARS to STKEND, that
// POINTERS moves when room is made or reclaimed.
constexpr std::uint16_t kFirstPointer = kVars;
constexpr int kPointers = 14;

void MovePointers(Machine& machine, std::uint16_t position, int offset) {
  for (int i = 0; i < kPointers; ++i) {
    const auto variable = static_cast<std::uint16_t>(kFirstPointer + 2 * i);
    const std::uint16_t value = machine.PeekWord(variable);
    if (value > position) machine.PokeWord(variable, static_cast<std::uint16_t>(value + offset));
  }
}

// The RAM at `address` (16384 or above) and on.
std::uint8_t* RamAt(Machine& machine, std::uint16_t address) {
  return machine.Ram().data() + (address - kRomBytes);
}

// MAKE-ROOM: `length` new bytes after `before`, what lies above (up to
// STKEND) moved up.
void MakeRoom(Machine& machine, std::uint16_t before, std::uint16_t length) {
  const std::uint16_t stkend = machine.PeekWord(kStkend);
  MovePointers(machine, before, length);
  const auto from = static_cast<std::uint16_t>(before + 1);
  std::memmove(RamAt(machine, static_cast<std::uint16_t>(from + length)), RamAt(machine, from),
               stkend - before);
}

// RECLAIM-2: `length` bytes from `first` on removed, what lies above moved
// down.
void Reclaim(Machine& machine, std::uint16_t first, std::uint16_t length) {
  const std::uint16_t stkend = machine.PeekWord(kStkend);
  MovePointers(machine, first, -static_cast<int>(length));
  const auto from = static_cast<std::uint16_t>(first + length);
  std::memmove(RamAt(machine, first), RamAt(machine, from), stkend - from + 1);
}

// ME-ENTER: `line` into the program at `at`, replacing `replaced` bytes of
// the line there (0: an insertion).
void EnterLine(Machine& machine, std::uint16_t at, std::uint16_t replaced, std::string_view line) {
  const std::uint16_t prog = machine.PeekWord(kProg);
  if (replaced > 0) Reclaim(machine, at, replaced);
  MakeRoom(machine, static_cast<std::uint16_t>(at - 1), static_cast<std::uint16_t>(line.size()));
  machine.PokeWord(kProg, prog);
  std::memcpy(RamAt(machine, at), line.data(), line.size());
}

// Types each key as the keyboard's interrupt hands it to BASIC (LAST_K and
// the new-key flag), once BASIC waits for one: when it asks the keyboard
// for the second time, after any reprint of the edit line that the first
// call made (which drops a key waiting). Then waits until the ROM has taken
// it.
bool TypeKeys(Machine& machine, std::string_view keys) {
  for (const char key : keys) {
    ReadyWatcher ready(machine, 2);
    if (machine.Run(ready, {kKeyBudget, nullptr}) != Machine::Stop::kWatcher) return false;
    machine.Poke(kLastK, static_cast<std::uint8_t>(key));
    machine.Poke(kFlags, machine.Peek(kFlags) | kNewKey);
    KeyWatcher taken(machine);
    if (machine.Run(taken, {kKeyBudget, nullptr}) != Machine::Stop::kWatcher) return false;
  }
  return true;
}

// Ends the run once the tape has no blocks left: the loader has just
// returned with the last one.
class TapeEndWatcher final : public Watcher {
 public:
  explicit TapeEndWatcher(const Machine& machine) : machine_(machine) {}
  bool Before(std::uint16_t) override { return machine_.TapeBlocksLeft() == 0; }

 private:
  const Machine& machine_;
};

using Position = std::pair<int, int>;  // line, statement

}  // namespace

bool MemoryMapInPlace(const Machine& machine, const Machine& booted, std::size_t room) {
  const auto word = [&](std::uint16_t variable) -> std::int64_t {
    return machine.PeekWord(variable);
  };
  const std::int64_t chans = word(kChans), prog = word(kProg), vars = word(kVars),
                     e_line = word(kELine), worksp = word(kWorksp), stkend = word(kStkend);
  const std::int64_t sp = machine.Sp(), err_sp = word(kErrSp);
  const auto ends_at = [&](std::int64_t end) {
    return machine.Peek(static_cast<std::uint16_t>(end - 1)) == kEndMarker;
  };
  return kSystemVariablesEnd <= chans && chans < prog && ends_at(prog) && chans <= word(kCurchl) &&
         word(kCurchl) + 5 < prog && KeyInput(machine) == KeyInput(booted) && prog <= vars &&
         vars < e_line && ends_at(e_line) && e_line <= word(kKCur) && word(kKCur) < worksp &&
         worksp <= word(kStkbot) && word(kStkbot) <= stkend &&
         stkend + static_cast<std::int64_t>(room) + kSpareRoom < sp && sp < err_sp &&
         err_sp < word(kRamtop);
}

Spectrum::Spectrum(std::shared_ptr<const Rom> rom, const Machine& booted, std::int64_t boot_tstates)
    : rom_(std::move(rom)),
      booted_(std::make_shared<const Machine>(booted)),
      boot_tstates_(boot_tstates),
      machine_(booted) {}

BootResult Spectrum::Boot(std::shared_ptr<const Rom> rom, const Budget& budget) {
  Machine machine(rom->bytes);
  ReadyWatcher ready(machine);
  const Machine::Stop stop = machine.Run(ready, budget);
  const auto refused = [&rom](RomFailure::Kind kind) {
    BootResult result;
    result.failure.kind = kind;
    result.failure.path = rom->path;
    return result;
  };
  if (stop == Machine::Stop::kCancelled) {
    return refused(RomFailure::Kind::kCancelled);
  }
  if (stop != Machine::Stop::kWatcher) {
    return refused(RomFailure::Kind::kNoBasic);
  }
  const std::int64_t tstates = machine.TStates();
  BootResult result;
  result.spectrum.reset(new Spectrum(std::move(rom), machine, tstates));
  return result;
}

BootResult Spectrum::Boot(const std::string& path) {
  RomLoad load = LoadRom(path);
  if (!load.rom) {
    BootResult result;
    result.failure = std::move(load.failure);
    return result;
  }
  return Boot(std::move(load.rom));
}

std::string Spectrum::Program() const {
  const std::uint16_t prog = machine_.PeekWord(kProg), vars = machine_.PeekWord(kVars);
  const auto memory = machine_.Memory();
  if (vars < prog) return {};
  return std::string(memory.begin() + prog, memory.begin() + vars);
}

bool Spectrum::Type(std::string_view keys) {
  return TypeKeys(machine_, keys);
}

RunResult Spectrum::Result(RunResult::End end, const Report& report, std::int64_t tstates) const {
  RunResult result;
  result.end = end;
  result.report = report;
  result.tstates = tstates;
  const auto memory = machine_.Memory();
  std::copy_n(memory.begin() + kRomBytes, kDisplayBytes, result.display.begin());
  result.border = machine_.Border();
  result.attr_p = machine_.Peek(kAttrP);
  result.bordcr = machine_.Peek(kBordcr);
  return result;
}

// A program that is gone when BASIC waits in its editor again, with no
// error on the way (a program too big for the memory is refused with one),
// was wiped by a reset (NEW, RANDOMIZE USR 0, a jump to 0): the Spectrum
// shows its start screen.
RunResult Spectrum::RunTyped(std::string_view keys, const Budget& budget) {
  last_.reset();
  const std::int64_t start = machine_.TStates();
  if (!Type(keys)) return Result(RunResult::End::kStopped, {}, machine_.TStates() - start);
  ReportWatcher watcher(machine_);
  const Machine::Stop stop = machine_.Run(watcher, budget);
  const std::int64_t tstates = machine_.TStates() - start;
  if (stop == Machine::Stop::kCancelled) return Result(RunResult::End::kCancelled, {}, tstates);
  if (stop == Machine::Stop::kBudget) return Result(RunResult::End::kStopped, {}, tstates);
  if (watcher.key_wait()) {
    RunResult waiting = Result(RunResult::End::kKeyWait, *watcher.key_wait(), tstates);
    waiting.prompt = LowerScreenText(machine_);
    return waiting;
  }
  if (!watcher.error() && program_ && !program_->empty() && Program().empty()) {
    program_ = std::string();
    return Result(RunResult::End::kReset, {}, tstates);
  }
  Report report = *watcher.report();
  report.printed = LowerScreenText(machine_);
  last_ = Result(RunResult::End::kReport, report, tstates);
  return *last_;
}

RunResult Spectrum::Run(std::string_view program, std::uint16_t autostart_line,
                        const Budget& budget, std::string_view name) {
  machine_ = *booted_;
  program_ = std::string(program);
  if (program.size() > kLongestBlock) {
    last_.reset();
    return Result(RunResult::End::kReport, Report{4, 0, 1, {}}, 0);
  }
  machine_.InsertTape(ProgramTape(program, autostart_line, name));
  return RunTyped(kLoadTape, budget);
}

RunResult Spectrum::RunTape(std::string_view tape, const Budget& budget) {
  machine_ = *booted_;
  program_.reset();  // whatever the tape holds
  machine_.InsertTape(TapeBlocks(tape));
  return RunTyped(kLoadTape, budget);
}

std::optional<Machine> Spectrum::LoadTape(std::string_view tape, const Budget& budget) const {
  Machine machine = *booted_;
  machine.InsertTape(TapeBlocks(tape));
  if (machine.TapeBlocksLeft() == 0 || !TypeKeys(machine, kLoadTape)) return std::nullopt;
  TapeEndWatcher loaded(machine);
  if (machine.Run(loaded, budget) != Machine::Stop::kWatcher) return std::nullopt;
  return machine;
}

std::optional<RunResult> Spectrum::Extend(std::string_view program, const Budget& budget) {
  if (!last_ || !last_->report.Normal()) return std::nullopt;
  // The program in memory must be the one the machine was given, laid out
  // as BASIC keeps it, for the lines to go in where the ROM would put them.
  const std::string current = Program();
  if (!program_ || current != *program_) return std::nullopt;
  const std::int64_t growth =
      static_cast<std::int64_t>(program.size()) - static_cast<std::int64_t>(current.size());
  if (!MemoryMapInPlace(machine_, *booted_,
                        static_cast<std::size_t>(std::max<std::int64_t>(0, growth)))) {
    return std::nullopt;
  }
  if (program == current) return last_;
  const auto old_lines = Lines(current);
  const auto new_lines = Lines(program);
  if (!old_lines || !new_lines || old_lines->empty()) return std::nullopt;
  if (!TextMakesItCertain(*new_lines, *old_lines, last_->report)) return std::nullopt;

  // Where the last run ended, and the lines the new statements must come
  // between (in line order).
  const Report& end = last_->report;
  const bool stopped = end.code == 9;
  // A program runs to its end at its last line; one that ended elsewhere
  // did not run from line to line.
  if (!stopped && end.line != old_lines->back().number) return std::nullopt;
  int lowest = 0;  // the last line before the STOP's
  for (const Line& line : *old_lines) {
    if (stopped && line.number < end.line) lowest = line.number;
  }

  // The changes, in line order: (line, replaced bytes, new line), and the
  // first statement added.
  struct Change {
    std::uint16_t number;
    std::size_t replaced;
    std::string_view bytes;
  };
  std::vector<Change> changes;
  std::optional<Position> resume;
  std::size_t old_index = 0;
  for (const Line& line : *new_lines) {
    const Line* old = nullptr;
    if (old_index < old_lines->size() && (*old_lines)[old_index].number < line.number) {
      return std::nullopt;  // a line of the machine's program was removed
    }
    if (old_index < old_lines->size() && (*old_lines)[old_index].number == line.number) {
      old = &(*old_lines)[old_index++];
    }
    Position first{line.number, 1};
    bool filled = false;
    if (old != nullptr) {
      if (old->bytes == line.bytes) continue;
      const std::string_view before = old->Text(), after = line.Text();
      const std::size_t kept = before.size() - 1;  // without its ENTER
      if (after.size() <= before.size() || after.substr(0, kept) != before.substr(0, kept)) {
        return std::nullopt;
      }
      const Statements statements = CountStatements(before.substr(0, kept));
      if (statements.ends_uncertain) return std::nullopt;
      // A line ending in ':' ends in an empty statement, which the added
      // text fills: the run goes on there, also when it ended there.
      filled = statements.ends_empty;
      if (!filled && after[kept] != ':') return std::nullopt;
      first.second = filled ? statements.count : statements.count + 1;
    }
    const Position ended{end.line, end.statement};
    if (stopped ? line.number >= end.line || line.number < lowest
                : first < ended || (first == ended && !filled)) {
      return std::nullopt;
    }
    changes.push_back({line.number, old != nullptr ? old->bytes.size() : 0, line.bytes});
    resume = std::min(resume.value_or(first), first);
  }
  if (old_index != old_lines->size() || !resume) return std::nullopt;

  for (const Change& change : changes) {
    // The line's place: the first line of the program numbered at least as
    // high, or the end of the program.
    std::uint16_t at = machine_.PeekWord(kProg);
    const std::uint16_t vars = machine_.PeekWord(kVars);
    while (at < vars && (machine_.Peek(at) << 8 | machine_.Peek(at + 1)) < change.number) {
      at = static_cast<std::uint16_t>(at + 4 +
                                      machine_.PeekWord(static_cast<std::uint16_t>(at + 2)));
    }
    EnterLine(machine_, at, static_cast<std::uint16_t>(change.replaced), change.bytes);
  }
  program_ = std::string(program);
  machine_.PokeWord(kOldppc, static_cast<std::uint16_t>(resume->first));
  machine_.Poke(kOsppc, static_cast<std::uint8_t>(resume->second));
  return RunTyped(kContinue, budget);
}

}  // namespace spectrum
