#include "output/save_report.h"

#include <filesystem>
#include <system_error>

#include "converter/files.h"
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
  return !a.empty() && !b.empty() && converter::SameFile(a, b);
}

std::string TapePathIfSaved(const std::string& listing_path) {
  return listing_path.empty() ? std::string() : TapePath(listing_path);
}

std::string ScreenPathIfSaved(const std::string& listing_path) {
  return listing_path.empty() ? std::string() : ScreenPath(listing_path);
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

// The converter's reason in the interface's words, with its figures.
std::string ProblemReason(const converter::Problem& problem) {
  using converter::ProblemKind;
  const std::string text_line = std::to_string(problem.text_line);
  switch (problem.kind) {
    case ProblemKind::kTooBig:
      return "el programa ocupa " + WithThousands(problem.program_bytes) +
             " bytes, y en un Spectrum 48K caben " + WithThousands(problem.memory_bytes) +
             " (deja de caber en la línea " + std::to_string(problem.line_number) + ").";
    case ProblemKind::kBadLineNumber:
      return "la línea " + text_line + " del listado empieza por \"" + problem.numeral +
             "\", que no es un número de línea: un Spectrum numera sus líneas con números "
             "enteros del 1 al 9999.";
    case ProblemKind::kNoLineNumber:
      return "la línea " + text_line + " del listado no empieza por su número de línea.";
    case ProblemKind::kBadStatement:
      return "la línea " + std::to_string(problem.line_number) +
             " tiene algo que un Spectrum no admite: un número fuera de su alcance, un BIN de "
             "más de 16 cifras, más de 127 instrucciones o un carácter de control.";
    case ProblemKind::kNoLines:
      return "el listado no tiene ninguna línea numerada, y un Spectrum no puede cargar un "
             "programa vacío.";
    case ProblemKind::kNone:
      break;
  }
  return problem.message;
}

namespace {

std::string OldTapeNote(const std::string& tape_name, bool old_tape) {
  if (!old_tape) return "";
  return "\r\r  El archivo " + tape_name +
         " que ya existía no se ha actualizado: no corresponde a este listado.";
}

}  // namespace

std::string TapeNotMadeMessage(const converter::Problem& problem, const std::string& tape_name,
                               bool old_tape) {
  return "  No se ha podido crear el archivo " + tape_name + ":\r\r  " + ProblemReason(problem) +
         "\r\r  El listado sí se ha guardado." + OldTapeNote(tape_name, old_tape);
}

std::string TapeIsTheListingMessage(const std::string& tape_name, const std::string& listing_name) {
  return "  No se ha escrito la cinta: " + tape_name + " es el mismo archivo que " + listing_name +
         " (un enlace), y la cinta lo habría reemplazado.\r\r  El listado sí se ha guardado.";
}

std::string TapeNotWrittenMessage(const std::string& tape_path, bool old_tape) {
  return "  No se ha podido escribir la cinta en el archivo:\r\r  " + tape_path +
         "\r\r  Compruebe que la carpeta admite escritura y que queda espacio en el disco. El "
         "listado sí se ha guardado." +
         OldTapeNote(FileName(tape_path), old_tape);
}

std::string ScreenIsTheListingMessage(const std::string& screen_name,
                                      const std::string& listing_name) {
  return "  No se ha escrito la pantalla: " + screen_name + " es el mismo archivo que " +
         listing_name +
         " (un enlace), y la pantalla lo habría reemplazado.\r\r  El listado sí se "
         "ha guardado.";
}

std::string ScreenNotWrittenMessage(const std::string& screen_path, bool old_screen) {
  std::string message = "  No se ha podido escribir la pantalla en el archivo:\r\r  " +
                        screen_path +
                        "\r\r  Compruebe que la carpeta admite escritura y que queda espacio en "
                        "el disco. El listado sí se ha guardado.";
  if (old_screen) {
    message += "\r\r  El archivo " + FileName(screen_path) +
               " que ya existía no se ha actualizado: no corresponde a este dibujo.";
  }
  return message;
}

std::string SavedMessage(const std::string& listing_name, const std::string& tape_name,
                         std::optional<std::size_t> program_bytes, const std::string& screen_name) {
  std::string message = "Guardado " + listing_name;
  if (!tape_name.empty()) message += (screen_name.empty() ? " y " : ", ") + tape_name;
  if (!screen_name.empty()) message += " y " + screen_name;
  if (program_bytes) message += " (" + WithThousands(*program_bytes) + " bytes)";
  return message;
}

}  // namespace output
