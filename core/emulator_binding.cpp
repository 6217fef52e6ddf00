// "Probar en un emulador" (F5): the program's tape, made as the save makes
// it, in a private temporary folder, handed to the emulator that the
// setting emulator/command names, or else to the first Fuse found in PATH.
// The emulator starts detached and without a shell; the editor never waits
// for it.
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "converter/command.h"
#include "converter/tape_image.h"
#include "core/emulator_tapes.h"
#include "core/tramolux.h"
#include "emulator/emulator_command.h"
#include "output/listing_file.h"
#include "output/save_report.h"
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
  return std::string(
             "  No se ha encontrado ningún emulador de Spectrum.\r\r  Instale el paquete ") +
         emulator::kEmulatorPackage + " (Fuse) o indique la orden de otro emulador en el ajuste " +
         Tramolux::kEmulatorCommandSetting + ".";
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

void Tramolux::TryInEmulator() {
  const auto warn = [this](const std::string& text) {
    platform_.MessageBox(text, kTitle, ui::Buttons::Ok, ui::Icon::Exclamation);
  };
  const std::string name = TapeFileName(OpenedPath());
  const converter::Conversion conversion = converter::ConvertListing(
      output::ListingFileBytes(WholeProgramNow().text), converter::TapeName(name));
  if (!conversion.problem.message.empty()) {
    warn("  No se ha podido crear la cinta para el emulador:\r\r  " +
         output::ProblemReason(conversion.problem));
    return;
  }

  // The command: the setting's, else the first Fuse installed.
  const std::optional<std::string> setting = platform_.Setting(kEmulatorCommandSetting);
  std::string command_text;
  if (setting && !output::TrimBlanks(*setting).empty()) {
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

  // A command that cannot start is told before any tape is written.
  const emulator::ParsedCommand checked = emulator::ParseCommand(command_text, "");
  if (!checked.command) {
    warn("  La orden del ajuste " + std::string(kEmulatorCommandSetting) + " (" + command_text +
         ") no sirve: " + checked.error);
    return;
  }
  const std::optional<std::string> program =
      emulator::FindProgram(checked.command->program, SearchPath());
  if (!program) {
    warn("  No se encuentra el programa " + checked.command->program + ", que el ajuste " +
         kEmulatorCommandSetting +
         " indica como emulador.\r\r  Para usar Fuse, instale el paquete " +
         emulator::kEmulatorPackage + " y borre ese ajuste.");
    return;
  }

  const std::optional<std::string> folder = tape_folders_.Make();
  const std::string tape = folder ? (fs::path(*folder) / name).string() : std::string();
  if (!folder || !output::WriteWholeFile(tape, conversion.tape)) {
    warn(
        "  No se ha podido escribir la cinta en la carpeta temporal del sistema. Compruebe que "
        "admite escritura y que queda espacio en el disco.");
    return;
  }
  const emulator::Command command = *emulator::ParseCommand(command_text, tape).command;
  if (!platform_.StartProgram(*program, command.arguments, *folder)) {
    warn("  No se ha podido iniciar el emulador " + command.program + ".");
    return;
  }
  ShowStatusMessage("Cinta " + name + " cargada en " +
                    fs::path(command.program).filename().string());
}

}  // namespace core
