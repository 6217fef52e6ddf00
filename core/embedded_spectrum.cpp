#include "core/embedded_spectrum.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "converter/listing_reader.h"
#include "core/tramolux.h"
#include "files/file_reason.h"
#include "files/listing_file.h"
#include "spectrum/snapshot.h"
#include "texts/catalogue.h"
#include "texts/fill.h"

namespace core {

namespace {

// What an empty program leaves: the paper of a Spectrum's CLS.
SpectrumShown Blank() {
  SpectrumShown shown;
  // The bitmap fills the first 6144 bytes and the attributes follow; 0x38 is 7 * 8 + 0, white
  // paper with black ink.
  for (std::size_t i = 6144; i < shown.display.size(); ++i) shown.display[i] = 0x38;
  shown.report = "0 OK, 0:1";
  return shown;
}

std::string Seconds(double seconds) {
  char text[32];
  // Rounds to whole seconds, so 9.6 reads "10".
  std::snprintf(text, sizeof text, "%.0f", seconds);
  return text;
}

}  // namespace

std::string ShownRomName(const spectrum::Rom& rom) {
  using texts::Tr;
  switch (rom.kind) {
    case spectrum::RomKind::kOriginal:
      return Tr("ROM original 48K");
    case spectrum::RomKind::kOpenSe:
      return "OpenSE BASIC";  // its own name
    case spectrum::RomKind::kOther:
      // A ROM without a name of its own is called by its file alone: /roms/test.rom gives "ROM
      // test.rom".
      break;
  }
  // TRANSLATORS: %1 is the ROM's file name.
  return texts::Fill(Tr("ROM %1"), {std::filesystem::path(rom.path).filename().string()});
}

std::string RomFailureText(const spectrum::RomFailure& failure) {
  using Kind = spectrum::RomFailure::Kind;
  using texts::Fill;
  using texts::Tr;
  switch (failure.kind) {
    case Kind::kNone:
      break;
    case Kind::kFolder:
      return Fill(Tr("No se puede leer la ROM %1: es una carpeta"), {failure.path});
    case Kind::kNotAFile:
    case Kind::kUnreadable:
      if (failure.file.problem != converter::FileCheck::Problem::kNone) {
        return Fill(Tr("No se puede leer la ROM %1: %2"),
                    {failure.path, input::UnreadableReason(failure.file)});
      }
      if (failure.reason.empty()) return Fill(Tr("No se puede leer la ROM %1"), {failure.path});
      return Fill(Tr("No se puede leer la ROM %1: %2"), {failure.path, failure.reason});
    case Kind::kWrongSize:
      return Fill(Tr("La ROM %1 tiene %2 bytes; una ROM de 48K tiene 16384"),
                  {failure.path, std::to_string(failure.size)});
    case Kind::kNoBasic:
      return Fill(Tr("La ROM %1 no arranca el BASIC de un Spectrum 48K"), {failure.path});
    case Kind::kCancelled:
      return Tr("Arranque del Spectrum cancelado");
  }
  return {};
}

std::unique_ptr<EmbeddedSpectrum> EmbeddedSpectrum::Start(std::string& error,
                                                          const std::string& kept_rom) {
  return StartOn(spectrum::ChosenRomPath(kept_rom), error);
}

EmbeddedSpectrum::Started EmbeddedSpectrum::StartOrFallBack(const std::string& kept_rom,
                                                            const std::string& usual_rom) {
  Started started;
  const char* variable = std::getenv("PLUMIO_ROM");
  const bool from_variable = variable != nullptr && *variable != '\0';
  const std::string chosen = from_variable ? variable : kept_rom.empty() ? usual_rom : kept_rom;
  started.spectrum = StartOn(chosen, started.error);
  if (started.spectrum || chosen == usual_rom) return started;
  // The chosen ROM cannot be used: the usual one runs, and the user is told
  // why, and where the choice was made.
  const std::string refused = started.error;
  started.error.clear();
  started.spectrum = StartOn(usual_rom, started.error);
  if (!started.spectrum) {
    started.error = refused + "; " + started.error;
    return started;
  }
  // TRANSLATORS: %1 says why the chosen ROM cannot be used, %2 where it was
  // chosen (PLUMIO_ROM, or the setting spectrum/rom), %3 the ROM used instead.
  started.notice = texts::Fill(
      texts::Tr("%1 (elegida en %2); el Spectrum usa %3"),
      {refused, from_variable ? "PLUMIO_ROM" : Tramolux::kRomSetting, started.spectrum->RomName()});
  return started;
}

std::unique_ptr<EmbeddedSpectrum> EmbeddedSpectrum::StartOn(const std::string& rom_path,
                                                            std::string& error) {
  spectrum::BootResult booted = spectrum::Spectrum::Boot(rom_path);
  // A null machine is the sign of failure; `error` is written only then and keeps its old content
  // after a good start.
  if (!booted.spectrum) {
    error = RomFailureText(booted.failure);
    return nullptr;
  }
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<EmbeddedSpectrum>(new EmbeddedSpectrum(std::move(booted.spectrum)));
}

EmbeddedSpectrum::EmbeddedSpectrum(std::unique_ptr<spectrum::Spectrum> spectrum)
    : spectrum_(std::move(spectrum)),
      booted_(std::make_shared<const spectrum::Spectrum>(*spectrum_)),
      last_(Blank()) {}

void EmbeddedSpectrum::Keep(Kept kept) {
  kept_.push_front(std::move(kept));
  // The newest is at the front, so the ninth entry pushes out the oldest, machine included.
  if (kept_.size() > kKept) kept_.pop_back();
}

std::string EmbeddedSpectrum::RomName() const {
  return ShownRomName(spectrum_->rom());
}

std::optional<LoadedSnapshot> EmbeddedSpectrum::SnapshotAfterLoading(
    const std::string& tape) const {
  // Loading takes a few frames of typing; the budget only bounds a tape
  // the loader does not take.
  const std::optional<spectrum::Machine> loaded =
      booted_->LoadTape(tape, {spectrum::SecondsToTStates(10)});
  if (!loaded) return std::nullopt;
  std::error_code error;
  const std::filesystem::path rom = std::filesystem::absolute(booted_->rom().path, error);
  if (error) return std::nullopt;
  return LoadedSnapshot{spectrum::Z80Snapshot(*loaded), rom.string()};
}

// A listing the converter refuses keeps the last display; the report names
// the line. A run the budget ends says how long the Spectrum ran. After a
// cancelled run the machine is in no state to go on from: the next program
// runs whole.
std::optional<SpectrumShown> EmbeddedSpectrum::Run(const std::string& program,
                                                   const std::string& tape_name,
                                                   const spectrum::Budget& budget) {
  const converter::ReadResult read = converter::ReadListing(output::ListingFileBytes(program));
  if (read.problem.kind != converter::ProblemKind::kNone) {
    SpectrumShown kept = last_;
    kept.normal_end = false;
    kept.report_line = read.problem.line_number;
    kept.report = read.problem.line_number > 0
                      ? texts::Fill(texts::Tr("el programa no se puede convertir: línea %1"),
                                    {std::to_string(read.problem.line_number)})
                      : std::string(texts::Tr("el programa no se puede convertir"));
    return kept;
  }
  const std::string& bytes = read.program.bytes;
  if (bytes == program_ && tape_name == tape_name_) return last_;
  const auto kept = std::find_if(kept_.begin(), kept_.end(), [&](const Kept& k) {
    return k.program == bytes && k.tape_name == tape_name;
  });
  Kept leaving{program_, tape_name_, std::make_unique<spectrum::Spectrum>(*spectrum_), last_};
  if (kept != kept_.end()) {
    spectrum_ = std::move(kept->spectrum);
    last_ = kept->shown;
    program_ = bytes;
    tape_name_ = tape_name;
    kept_.erase(kept);
    Keep(std::move(leaving));
    return last_;
  }
  Keep(std::move(leaving));
  // A machine that loaded the program under another name shows that name:
  // it cannot go on.
  const bool same_tape = tape_name == tape_name_;
  program_ = bytes;
  tape_name_ = tape_name;
  if (read.program.lines == 0) return last_ = Blank();
  std::optional<spectrum::RunResult> result;
  if (same_tape) result = spectrum_->Extend(bytes, budget);
  if (!result) result = spectrum_->Run(bytes, read.program.first_line, budget, tape_name);
  if (result->end == spectrum::RunResult::End::kCancelled) {
    program_.clear();
    last_ = Blank();
    return std::nullopt;
  }
  SpectrumShown shown;
  shown.display = result->display;
  shown.border = result->border;
  shown.attr_p = result->attr_p;
  shown.bordcr = result->bordcr;
  using End = spectrum::RunResult::End;
  if (result->end == End::kReport) {
    shown.report = result->report.Text();
    shown.normal_end = result->report.Normal();
    shown.report_line = result->report.line;
  } else if (result->end == End::kKeyWait) {
    // TRANSLATORS: %1 is what the Spectrum's lower screen asks, as its ROM
    // writes it ("scroll?", "Start tape, then press any key.").
    shown.report = result->prompt.empty()
                       ? std::string(texts::Tr("Espera una tecla"))
                       : texts::Fill(texts::Tr("Espera una tecla: %1"), {result->prompt});
    shown.normal_end = false;
    shown.report_line = result->report.line;
  } else if (result->end == End::kReset) {
    shown.report = texts::Tr("El Spectrum se ha reiniciado");
    shown.normal_end = false;
  } else {
    shown.report = texts::Fill(texts::Tr("Programa detenido tras %1 s de Spectrum"),
                               {Seconds(result->Seconds())});
    shown.normal_end = false;
  }
  return last_ = shown;
}

}  // namespace core
