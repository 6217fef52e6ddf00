// "Probar en un emulador" (F5): the program's tape, made as the save makes
// it, in a private temporary folder, handed to the emulator that the
// setting emulator/command names; or else, to the first Fuse found in PATH,
// a snapshot of the editor's Spectrum that has loaded that tape, with the
// editor's ROM (the tape itself where the editor has no Spectrum).
// The emulator starts detached and without a shell; the editor never waits
// for it.
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "converter/command.h"
#include "converter/tape_image.h"
#include "core/emulator_tapes.h"
#include "core/spectrum_binding.h"
#include "emulator/emulator_command.h"
#include "files/listing_file.h"
#include "files/save_report.h"
#include "texts/catalogue.h"
#include "texts/fill.h"
#include "texts/marker.h"

namespace core {

namespace {

namespace fs = std::filesystem;

constexpr char kTitle[] = N_("Probar en un emulador - Plumio");

std::string SearchPath() {
  const char* path = std::getenv("PATH");
  return path != nullptr ? path : "";
}

// The tape's name: the drawing's file, else the editor's.
std::string TapeFileName(const std::string& drawing_file) {
  const std::string stem = fs::path(drawing_file).stem().string();
  return (stem.empty() ? std::string("plumio") : stem) + ".tap";
}

std::string NoEmulatorMessage() {
  // TRANSLATORS: %1 is the Debian package of Fuse, %2 the setting's name.
  return texts::Fill(texts::Tr("  No se ha encontrado ningún emulador de Spectrum.\r\r  Instale el "
                               "paquete %1 (Fuse) o indique la orden de otro emulador en el "
                               "ajuste %2."),
                     {emulator::kEmulatorPackage, SpectrumBinding::kEmulatorCommandSetting});
}

}  // namespace

EmulatorTapeFolders::~EmulatorTapeFolders() {
  for (const std::string& folder : folders_) {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
}

std::optional<std::string> EmulatorTapeFolders::Make() {
  std::error_code error;
  std::string pattern = (fs::temp_directory_path(error) / "plumio-XXXXXX").string();
  if (error || ::mkdtemp(pattern.data()) == nullptr) return std::nullopt;
  folders_.push_back(pattern);
  return pattern;
}

void SpectrumBinding::TryInEmulator() {
  using texts::Fill;
  using texts::Tr;
  const auto warn = [this](const std::string& text) {
    context_.platform.MessageBox(text, kTitle, ui::Buttons::Ok, ui::Icon::Exclamation);
  };
  const std::string name = TapeFileName(target_.drawing_file());
  // The code boxes' text, so that a line the converter refuses is numbered
  // as the boxes show it; the tape is the one a save makes.
  const converter::Conversion conversion = converter::ConvertListing(
      output::ToLatin1(target_.program().text), converter::TapeName(name));
  if (!conversion.problem.message.empty()) {
    // TRANSLATORS: %1 is why the listing cannot be converted.
    warn(Fill(Tr("  No se ha podido crear la cinta para el emulador:\r\r  %1"),
              {output::ProblemReason(conversion.problem)}));
    return;
  }

  // The command: the setting's, else the first Fuse installed.
  const std::optional<std::string> setting = context_.platform.Setting(kEmulatorCommandSetting);
  std::string command_text;
  const bool own_command = setting && !output::TrimBlanks(*setting).empty();
  if (own_command) {
    command_text = *setting;
  } else {
    for (const char* program : emulator::kDefaultEmulators) {
      if (emulator::FindProgram(program, SearchPath())) {
        command_text = program;
        break;
      }
    }
    if (command_text.empty()) {
      warn(NoEmulatorMessage());
      return;
    }
  }

  // A command that cannot start is told before any file is written.
  const emulator::ParsedCommand checked = emulator::ParseCommand(command_text, "");
  if (!checked.command) {
    // TRANSLATORS: %1 is the setting's name, %2 the command it holds, %3 what
    // is wrong with it.
    warn(Fill(Tr("  La orden del ajuste %1 (%2) no sirve: %3"),
              {kEmulatorCommandSetting, command_text, checked.error}));
    return;
  }
  const std::optional<std::string> program =
      emulator::FindProgram(checked.command->program, SearchPath());
  if (!program) {
    // TRANSLATORS: %1 is the program, %2 the setting's name, %3 the Debian
    // package of Fuse.
    warn(Fill(Tr("  No se encuentra el programa %1, que el ajuste %2 indica como emulador.\r\r  "
                 "Para usar Fuse, instale el paquete %3 y borre ese ajuste."),
              {checked.command->program, kEmulatorCommandSetting, emulator::kEmulatorPackage}));
    return;
  }

  // Fuse gets the program already loaded, as a snapshot of the editor's
  // Spectrum on the editor's ROM: a tape on its own is not loaded where
  // Fuse cannot autoload it (Debian's Fuse never does) or lacks the 48K ROM
  // it asks for. Another emulator gets the tape, as its command says.
  const std::optional<LoadedSnapshot> snapshot =
      !own_command && spectrum_ ? spectrum_->SnapshotAfterLoading(conversion.tape) : std::nullopt;
  const std::string file_name = snapshot ? fs::path(name).replace_extension(".z80").string() : name;
  const std::optional<std::string> folder = tape_folders_.Make();
  const std::string file = folder ? (fs::path(*folder) / file_name).string() : std::string();
  if (!folder || !output::WriteWholeFile(file, snapshot ? snapshot->file : conversion.tape)) {
    // TRANSLATORS: %1 is the file's name (the tape or the snapshot).
    warn(Fill(Tr("  No se ha podido escribir %1 en la carpeta temporal del sistema. Compruebe "
                 "que admite escritura y que queda espacio en el disco."),
              {file_name}));
    return;
  }
  const emulator::Command command = *emulator::ParseCommand(command_text, file).command;
  const std::vector<std::string> arguments =
      snapshot ? std::vector<std::string>{"--machine",        "48",         "--rom-48",
                                          snapshot->rom_path, "--snapshot", file}
               : command.arguments;
  if (!context_.platform.StartProgram(*program, arguments, *folder)) {
    warn(Fill(Tr("  No se ha podido iniciar el emulador %1."), {command.program}));
    return;
  }
  const std::string emulator_name = fs::path(command.program).filename().string();
  if (snapshot) {
    // TRANSLATORS: %1 is the emulator's program, %2 the snapshot's file
    // name, %3 the ROM (as the status line names it).
    target_.show_status(Fill(Tr("Programa cargado en %1 desde la instantánea %2, con %3"),
                             {emulator_name, file_name, spectrum_->RomName()}));
  } else if (own_command) {
    // TRANSLATORS: %1 is the tape's file name, %2 the emulator's program.
    target_.show_status(Fill(Tr("Cinta %1 entregada a %2"), {name, emulator_name}));
  } else {
    // TRANSLATORS: %1 is the tape's file name, %2 the emulator's program.
    target_.show_status(Fill(Tr("Cinta %1 abierta en %2; si no se carga sola, escriba LOAD \"\" "
                                "en el emulador"),
                             {name, emulator_name}));
  }
}

}  // namespace core
