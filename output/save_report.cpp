/*
 * Turns the outcome of a save into sentences for the user, and answers the questions about paths
 * that come up around it. The sentences pass through Tr for the language in use and, where they
 * carry names or figures, through Fill, so a translation can order them its own way. A converter
 * problem is worded by ProblemReason, which TapeNotMadeMessage wraps in its own text. Nothing is
 * kept between calls: results depend on the arguments, the language and, for the path checks, the
 * disk.
 */
#include "output/save_report.h"

#include <filesystem>
#include <system_error>

#include "converter/files.h"
#include "output/listing_file.h"
#include "texts/catalogue.h"
#include "texts/fill.h"

namespace output {

namespace fs = std::filesystem;
using texts::Fill;
using texts::Tr;

// Separators go in from the right, so an insertion does not shift the places still to come:
// 1234567 becomes 1234.567, then 1.234.567. The loop needs more than three digits to the left, so
// 123 stays as it is and gets no leading separator.
std::string WithThousands(std::size_t count) {
  const char* const separator = texts::LanguageInUse() == texts::Language::kEnglish ? "," : ".";
  std::string digits = std::to_string(count);
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, separator);
  return digits;
}

std::string FileName(const std::string& path) {
  return fs::path(path).filename().string();
}

// symlink_status looks at the link itself, which is why a link to a missing file counts as
// existing. The error_code form reports a failed lookup without throwing.
bool Exists(const std::string& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

bool IsRegularFile(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

// The empty paths are ruled out first, so the converter's comparison is not asked about them.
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
  // The length takes the bytes at offsets 14 and 15, so at least 16 are needed. Nothing else about
  // the data is checked here.
  if (tape.size() < kLengthAt + 2) return 0;
  // char may be signed, so each byte is made unsigned before the sum; a byte above 127 would
  // otherwise count as negative. Bytes 57 and 48 give 57 + 256 * 48 = 12345.
  return static_cast<unsigned char>(tape[kLengthAt]) +
         256 * static_cast<std::size_t>(static_cast<unsigned char>(tape[kLengthAt + 1]));
}

namespace {

// Names as one list: "a", "a y b", "a, b y c".
std::string ListOfNames(const std::vector<std::string>& names) {
  if (names.empty()) return "";
  std::string head = names[0];
  // Stops before the last name, which is joined by the translated "y" instead of a comma: for a,
  // b, c the head becomes "a, b" and the result "a, b y c".
  for (std::size_t i = 1; i + 1 < names.size(); ++i) head += ", " + names[i];
  if (names.size() == 1) return head;
  return Fill(Tr("%1 y %2"), {head, names.back()});
}

}  // namespace

std::string ReplaceQuestion(const std::vector<std::string>& names) {
  if (names.size() == 1) {
    return Fill(Tr("Ya existe el archivo %1.\r\r¿Desea reemplazarlo?"), {names[0]});
  }
  return Fill(Tr("Ya existen los archivos %1.\r\r¿Desea reemplazarlos?"), {ListOfNames(names)});
}

// The line before the subroutines is the one kept for STOP: a start of 9000 gives 8999 and 9000 in
// the text.
std::string ReachesSubroutinesMessage(int subroutine_start) {
  return Fill(Tr("  El listado principal ha llegado a la línea %1, donde debería terminar antes "
                 "de las subrutinas (línea %2).\r\r  Se han guardado los dos listados tal como "
                 "están, sin la línea STOP que los separa, y el programa no se ejecutará tal "
                 "como se ha dibujado."),
              {std::to_string(subroutine_start - 1), std::to_string(subroutine_start)});
}

// The converter's reason in the interface's words, with its figures.
std::string ProblemReason(const converter::Problem& problem) {
  using converter::ProblemKind;
  // text_line counts lines of the listing's text, while line_number is the BASIC number. The two
  // faults in the numbering itself use text_line, since such a line has no valid number to be
  // named by.
  const std::string text_line = std::to_string(problem.text_line);
  switch (problem.kind) {
    case ProblemKind::kTooBig:
      return Fill(Tr("el programa ocupa %1 bytes, y en un Spectrum 48K caben %2 (deja de caber "
                     "en la línea %3)."),
                  {WithThousands(problem.program_bytes), WithThousands(problem.memory_bytes),
                   std::to_string(problem.line_number)});
    case ProblemKind::kBadLineNumber:
      return Fill(Tr("la línea %1 del listado empieza por \"%2\", que no es un número de línea: "
                     "un Spectrum numera sus líneas con números enteros del 1 al 9999."),
                  {text_line, problem.numeral});
    case ProblemKind::kNoLineNumber:
      return Fill(Tr("la línea %1 del listado no empieza por su número de línea."), {text_line});
    case ProblemKind::kBadStatement:
      return Fill(Tr("la línea %1 tiene algo que un Spectrum no admite: un número fuera de su "
                     "alcance, un BIN de más de 16 cifras, más de 127 instrucciones o un carácter "
                     "de control."),
                  {std::to_string(problem.line_number)});
    case ProblemKind::kNoLines:
      return Tr(
          "el listado no tiene ninguna línea numerada, y un Spectrum no puede cargar un "
          "programa vacío.");
    case ProblemKind::kNone:
      break;
  }
  // Reached for kNone: the converter's own message is passed on untranslated.
  return problem.message;
}

namespace {

// The note on an older file of that name that was left as it was.
std::string OldTapeNote(const std::string& tape_name, bool old_tape) {
  // The note brings its own paragraph break, so callers can append the result as it is, and an
  // empty one leaves their message unchanged.
  if (!old_tape) return "";
  return "\r\r" +
         Fill(Tr("  El archivo %1 que ya existía no se ha actualizado: no corresponde a este "
                 "listado."),
              {tape_name});
}

}  // namespace

std::string TapeNotMadeMessage(const converter::Problem& problem, const std::string& tape_name,
                               bool old_tape) {
  return Fill(Tr("  No se ha podido crear el archivo %1:\r\r  %2\r\r  El listado sí se ha "
                 "guardado."),
              {tape_name, ProblemReason(problem)}) +
         OldTapeNote(tape_name, old_tape);
}

std::string TapeIsTheListingMessage(const std::string& tape_name, const std::string& listing_name) {
  return Fill(Tr("  No se ha escrito la cinta: %1 es el mismo archivo que %2 (un enlace), y la "
                 "cinta lo habría reemplazado.\r\r  El listado sí se ha guardado."),
              {tape_name, listing_name});
}

std::string TapeNotWrittenMessage(const std::string& tape_path, bool old_tape) {
  return Fill(Tr("  No se ha podido escribir la cinta en el archivo:\r\r  %1\r\r  Compruebe que "
                 "la carpeta admite escritura y que queda espacio en el disco. El listado sí se "
                 "ha guardado."),
              {tape_path}) +
         OldTapeNote(FileName(tape_path), old_tape);
}

std::string ScreenIsTheListingMessage(const std::string& screen_name,
                                      const std::string& listing_name) {
  return Fill(Tr("  No se ha escrito la pantalla: %1 es el mismo archivo que %2 (un enlace), y "
                 "la pantalla lo habría reemplazado.\r\r  El listado sí se ha guardado."),
              {screen_name, listing_name});
}

std::string ScreenNotWrittenMessage(const std::string& screen_path, bool old_screen) {
  std::string message =
      Fill(Tr("  No se ha podido escribir la pantalla en el archivo:\r\r  %1\r\r  Compruebe que "
              "la carpeta admite escritura y que queda espacio en el disco. El listado sí se ha "
              "guardado."),
           {screen_path});
  // Worded apart from OldTapeNote because a screen file belongs to the drawing, not to the
  // listing.
  if (old_screen) {
    message += "\r\r" + Fill(Tr("  El archivo %1 que ya existía no se ha actualizado: no "
                                "corresponde a este dibujo."),
                             {FileName(screen_path)});
  }
  return message;
}

std::string SavedMessage(const std::string& listing_name, const std::string& tape_name,
                         std::optional<std::size_t> program_bytes, const std::string& screen_name) {
  std::vector<std::string> names{listing_name};
  if (!tape_name.empty()) names.push_back(tape_name);
  if (!screen_name.empty()) names.push_back(screen_name);
  // Tests whether a length is present, not whether it is zero: a length of 0 would still be shown
  // as "(0 bytes)".
  if (!program_bytes) return Fill(Tr("Guardado %1"), {ListOfNames(names)});
  return Fill(Tr("Guardado %1 (%2 bytes)"), {ListOfNames(names), WithThousands(*program_bytes)});
}

}  // namespace output
