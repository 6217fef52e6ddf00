// A 48K Spectrum running BASIC programs: switched on once, then each
// program loaded as LOAD "" loads it and run from its first line, and later
// statements run on the machine as the program left it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "spectrum/machine.h"
#include "spectrum/report.h"
#include "spectrum/rom.h"

namespace spectrum {

struct RunResult {
  enum class End {
    kReport,     // the program ended and the ROM printed its report
    kKeyWait,    // the ROM waits for a key outside the program's INPUT (scroll?)
    kReset,      // the machine was reset (NEW, RANDOMIZE USR 0) and shows its start
    kStopped,    // the budget ran out first (PAUSE 0, INPUT, an endless loop)
    kCancelled,  // the cancel flag ended it
  };
  End end = End::kStopped;
  // When end is kReport; for kKeyWait, its line and statement are those
  // that wait.
  Report report;
  std::string prompt;        // kKeyWait: what the lower screen shows (UTF-8), e.g. "scroll?"
  std::int64_t tstates = 0;  // the Spectrum time the run took
  std::array<std::uint8_t, kDisplayBytes> display{};  // the display file when it ended
  int border = 0;                                     // the border colour then (0-7)
  // The system variables ATTR_P (23693: the permanent colours, as INK,
  // PAPER and BRIGHT left them) and BORDCR (23624: the border in bits 3-5).
  std::uint8_t attr_p = 0x38;
  std::uint8_t bordcr = 0x38;

  double Seconds() const { return TStatesToSeconds(tstates); }
};

class Spectrum;

// Whether `machine`'s memory is laid out as BASIC keeps it: the channel
// table after the system variables, then the program, the variables, the
// edit line, the work space and the calculator's stack, each ending as it
// should, more than `room` bytes (and the ROM's spare) below the machine
// stack, which lies below RAMTOP; and the keyboard's channel as on
// `booted`. Extend changes nothing unless it is.
bool MemoryMapInPlace(const Machine& machine, const Machine& booted, std::size_t room);

struct BootResult {
  std::unique_ptr<Spectrum> spectrum;  // null when the ROM did not start BASIC
  RomFailure failure;                  // why not; Kind::kNone on success
};

class Spectrum {
 public:
  // Switches a Spectrum on with `rom` (not null) and runs it until BASIC
  // waits for a key (the copyright message shown), within `budget`; keeps
  // that machine for every later Run. Takes about 1.7 Spectrum seconds on
  // the original ROM (its RAM test), 0.3 on OpenSE.
  static BootResult Boot(std::shared_ptr<const Rom> rom, const Budget& budget = {});
  // Reads the ROM at `path` and boots it; a ROM that cannot be read gives
  // LoadRom's failure.
  static BootResult Boot(const std::string& path = ChosenRomPath());

  // A copy has the booted machine in common and a machine of its own as
  // this one stands, for another thread.
  Spectrum(const Spectrum&) = default;
  Spectrum& operator=(const Spectrum&) = default;

  const Rom& rom() const { return *rom_; }
  // The Spectrum time from switching on until BASIC was ready.
  std::int64_t BootTStates() const { return boot_tstates_; }

  // Starts from the booted machine, types LOAD "" and hands the ROM's
  // loader a tape of `program` (a program as the Spectrum keeps it, e.g.
  // converter::ReadListing's bytes, without variables) named `name`, with
  // autostart at `autostart_line` (0: none). The ROM loads it as from tape,
  // printing "Program: name" on the screen, and runs it from that line.
  // A program of more than 65535 bytes, which no tape holds, gives "4 Out
  // of memory, 0:1" without a run: the report a Spectrum gives for any
  // program too big for it.
  RunResult Run(std::string_view program, std::uint16_t autostart_line, const Budget& budget = {},
                std::string_view name = "program");
  // The same with a .tap image's blocks (e.g. converter::ConvertListing's).
  RunResult RunTape(std::string_view tape, const Budget& budget = {});

  // The booted machine once LOAD "" has loaded the .tap image `tape`: the
  // program in memory, the ROM's loader just returned with its last block,
  // so that the machine goes on to run it from its autostart line. Only
  // reads the booted machine, which copies share and nothing changes: a
  // copy may run programs on another thread meanwhile. Nothing when the
  // tape holds no block or is not read within `budget`.
  std::optional<Machine> LoadTape(std::string_view tape, const Budget& budget = {}) const;

  // Runs what `program` adds to the program in the machine, on the machine
  // as the last run left it (screen, colours, pen, RND seed, variables):
  // enters the lines that are new or longer into the program area as the
  // ROM's MERGE does, then continues from the first statement added.
  // Nothing runs and the result is empty (the machine as it was) unless:
  // the last run ended with "0 OK" (at the program's last line) or "9 STOP
  // statement"; the machine's memory is as BASIC keeps it (MemoryMapInPlace)
  // and holds the program it was given; nothing in `program` reads or
  // changes what differs between the two runs (PEEK, POKE but into a UDG,
  // RANDOMIZE, GO TO, PRINT: TextMakesItCertain in spectrum.cpp); every
  // line of the machine's program is in `program`, each as it was or with statements
  // added after its last one (not after a REM or an IF's THEN); and what is
  // added comes after the last statement that ran: after the line and
  // statement of an OK, before the STOP's line and after the lines before
  // it. The program's own flow is taken to be from line to line, as the
  // editor writes it. Then the result is the one running all of `program`
  // with Run would give. The caller runs all of it when the result is
  // empty. A `program` equal to the machine's gives the last result again.
  std::optional<RunResult> Extend(std::string_view program, const Budget& budget = {});

  // The machine as it stands, and the program in its memory.
  const Machine& machine() const { return machine_; }
  std::string Program() const;

 private:
  Spectrum(std::shared_ptr<const Rom> rom, const Machine& booted, std::int64_t boot_tstates);
  bool Type(std::string_view keys);
  RunResult RunTyped(std::string_view keys, const Budget& budget);
  RunResult Result(RunResult::End end, const Report& report, std::int64_t tstates) const;

  std::shared_ptr<const Rom> rom_;
  std::shared_ptr<const Machine> booted_;
  std::int64_t boot_tstates_ = 0;
  Machine machine_;
  // The program the machine was given (loaded, and lines entered since);
  // none after a tape, whose program is not known.
  std::optional<std::string> program_;
  std::optional<RunResult> last_;
};

}  // namespace spectrum
