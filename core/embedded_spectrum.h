// The embedded 48K Spectrum (spectrum/) as the window's runner: each program
// converted by the converter's library and run from the booted machine, or,
// when a change only adds statements at its end (a stroke), those run on the
// machine as the program left it.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "core/spectrum_view.h"
#include "spectrum/spectrum.h"

namespace core {

// What the status line calls `rom`, in the language in use: "ROM original
// 48K", "OpenSE BASIC", or "ROM " and the file's name.
std::string ShownRomName(const spectrum::Rom& rom);

// Why a ROM could not be used, in the language in use, naming its file.
std::string RomFailureText(const spectrum::RomFailure& failure);

class EmbeddedSpectrum : public SpectrumRunner {
 public:
  // Boots the chosen ROM ($PLUMIO_ROM, else `kept_rom` from the settings,
  // else the original ROM where it is installed, else OpenSE BASIC); null
  // with `error` (in the language in use, naming the file) when it cannot.
  static std::unique_ptr<EmbeddedSpectrum> Start(std::string& error,
                                                 const std::string& kept_rom = "");
  // The editor's start, which a bad choice of ROM never stops: the chosen
  // ROM as Start chooses it; when that one cannot be used and is not
  // `usual_rom`, the usual ROM instead, and `notice` says why the chosen one
  // was not used (naming its file, and PLUMIO_ROM or the setting that chose
  // it). `spectrum` is null, with `error`, only when no ROM boots.
  struct Started {
    std::unique_ptr<EmbeddedSpectrum> spectrum;
    std::string error;
    std::string notice;
  };
  static Started StartOrFallBack(const std::string& kept_rom, const std::string& usual_rom);
  // Boots the ROM at `rom_path` and no other, whatever the environment says.
  static std::unique_ptr<EmbeddedSpectrum> StartOn(const std::string& rom_path, std::string& error);

  // A report of the editor's own (a program that cannot be converted, one
  // stopped at the budget, the ROM waiting for a key, a reset) is in the
  // language in use; the Spectrum's reports stay as its ROM writes them.
  std::optional<SpectrumShown> Run(const std::string& program, const std::string& tape_name,
                                   const spectrum::Budget& budget) override;
  // ShownRomName of the ROM it runs.
  std::string RomName() const override;
  std::optional<LoadedSnapshot> SnapshotAfterLoading(const std::string& tape) const override;

 private:
  explicit EmbeddedSpectrum(std::unique_ptr<spectrum::Spectrum> spectrum);

  // The program the machine last ran, and what it left. The last few
  // before it are kept with their machines, so that an undo or a redo, which
  // goes back to one of them, runs nothing and the next stroke goes on from
  // that machine.
  struct Kept {
    std::string program;
    std::string tape_name;
    std::unique_ptr<spectrum::Spectrum> spectrum;
    SpectrumShown shown;
  };
  static constexpr std::size_t kKept = 8;
  void Keep(Kept kept);
  std::unique_ptr<spectrum::Spectrum> spectrum_;
  // The machine as booted, for snapshots on any thread: never changed.
  const std::shared_ptr<const spectrum::Spectrum> booted_;
  std::string program_;
  std::string tape_name_;  // the name it was loaded under
  SpectrumShown last_;
  std::deque<Kept> kept_;
};

}  // namespace core
