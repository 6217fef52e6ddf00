#include "output/save_report.h"

#include <filesystem>
#include <system_error>

#include "output/listing_file.h"

namespace output {

namespace fs = std::filesystem;

std::string WithThousands(std::size_t count) {
  std::string digits = std::to_string(count);
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ".");
  return digits;
}

std::string FileName(const std::string& path) {
  return fs::path(path).filename().string();
}

bool Exists(const std::string& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

bool IsRegularFile(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

bool SameFile(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return false;
  std::error_code error;
  return fs::equivalent(a, b, error) && !error;
}

std::string TapePathIfSaved(const std::string& listing_path) {
  return listing_path.empty() ? std::string() : TapePath(listing_path);
}

std::size_t ProgramLengthOf(std::string_view tape) {
  // The header block: its length (2), flag, type, name (10), then the
  // program's length, low byte first.
  constexpr std::size_t kLengthAt = 2 + 1 + 1 + 10;
  if (tape.size() < kLengthAt + 2) return 0;
  return static_cast<unsigned char>(tape[kLengthAt]) +
         256 * static_cast<std::size_t>(static_cast<unsigned char>(tape[kLengthAt + 1]));
}

std::string ReplaceQuestion(const std::vector<std::string>& names) {
  if (names.size() == 1) {
    return "Ya existe el archivo " + names[0] + ".\r\r¿Desea reemplazarlo?";
  }
  std::string list;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) list += i + 1 == names.size() ? " y " : ", ";
    list += names[i];
  }
  return "Ya existen los archivos " + list + ".\r\r¿Desea reemplazarlos?";
}

std::string ReachesSubroutinesMessage(int subroutine_start) {
  return "  El listado principal ha llegado a la línea " + std::to_string(subroutine_start - 1) +
         ", donde debería terminar antes de las subrutinas (línea " +
         std::to_string(subroutine_start) +
         ").\r\r  Se han guardado los dos listados tal como están, sin la línea STOP que los "
         "separa, y el programa no se ejecutará tal como se ha dibujado.";
}

namespace {

std::string Reason(const converter::Problem& problem) {
  return problem.message;
}

std::string OldTapeNote(const std::string& tape_name, bool old_tape) {
  if (!old_tape) return "";
  return "\r\r  El archivo " + tape_name +
         " que ya existía no se ha actualizado: no corresponde a este listado.";
}

}  // namespace

std::string TapeNotMadeMessage(const converter::Problem& problem, const std::string& tape_name,
                               bool old_tape) {
  return "  No se ha podido crear el archivo " + tape_name + ":\r\r  " + Reason(problem) +
         "\r\r  El listado sí se ha guardado." + OldTapeNote(tape_name, old_tape);
}

std::string TapeNotWrittenMessage(const std::string& tape_path, bool old_tape) {
  return "  No se ha podido escribir la cinta en el archivo:\r\r  " + tape_path +
         "\r\r  Compruebe que la carpeta admite escritura y que queda espacio en el disco. El "
         "listado sí se ha guardado." +
         OldTapeNote(FileName(tape_path), old_tape);
}

std::string SavedMessage(const std::string& listing_name, const std::string& tape_name,
                         std::optional<std::size_t> program_bytes) {
  std::string message = "Guardado " + listing_name;
  if (!tape_name.empty()) message += " y " + tape_name;
  if (program_bytes) message += " (" + WithThousands(*program_bytes) + " bytes)";
  return message;
}

}  // namespace output
