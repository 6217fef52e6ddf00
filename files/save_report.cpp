/*
 * Words what a save asks and reports, and answers the small questions about paths that come before
 * it. The message functions pick a text with Tr, put names, figures and reasons into it with Fill,
 * and return it without showing anything. Failure texts are built in layers: WriteFailureReason or
 * ProblemReason gives the cause, PathWritten the place, and the message for the listing, tape or
 * screen wraps them. Only the path checks touch the file system.
 */
#include "files/save_report.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "converter/files.h"
#include "files/listing_file.h"
#include "texts/catalogue.h"
#include "texts/fill.h"

namespace output {

namespace fs = std::filesystem;
using texts::Fill;
using texts::Tr;

std::string WithThousands(std::size_t count) {
  const char* const separator = texts::LanguageInUse() == texts::Language::kEnglish ? "," : ".";
  std::string digits = std::to_string(count);
  // Works from the right, so the positions still to be used do not shift: 1234567 becomes
  // 1234.567, then 1.234.567, and stops with one digit left in front.
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, separator);
  return digits;
}

std::string FileName(const std::string& path) {
  // A path that ends in a separator has no file name and gives an empty string.
  return fs::path(path).filename().string();
}

bool Exists(const std::string& path) {
  std::error_code error;
  // symlink_status looks at the link itself, which is why a dangling link counts as existing. The
  // error_code form keeps a failed lookup from throwing.
  return fs::exists(fs::symlink_status(path, error));
}

bool IsRegularFile(const std::string& path) {
  std::error_code error;
  // Unlike Exists, this follows links, so a dangling link gives false; so does a lookup that
  // fails.
  return fs::is_regular_file(path, error);
}

bool SameFile(const std::string& a, const std::string& b) {
  // An empty path means no file, so two empty ones are not the same file.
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
  // Both length bytes must be there, at offsets 14 and 15, so anything under 16 bytes gives 0.
  if (tape.size() < kLengthAt + 2) return 0;
  // The casts keep bytes from 0x80 up from turning negative. Bytes 0x39 0x30 give 57 + 256 * 48 =
  // 12345.
  return static_cast<unsigned char>(tape[kLengthAt]) +
         256 * static_cast<std::size_t>(static_cast<unsigned char>(tape[kLengthAt + 1]));
}

namespace {

// Names as one list: "a", "a y b", "a, b y c".
std::string ListOfNames(const std::vector<std::string>& names) {
  if (names.empty()) return "";
  std::string head = names[0];
  // Stops before the last name, which the translated pattern below joins with its own word for
  // "and". With a, b and c, head becomes "a, b" here; with two names the loop does not run.
  for (std::size_t i = 1; i + 1 < names.size(); ++i) head += ", " + names[i];
  if (names.size() == 1) return head;
  return Fill(Tr("%1 y %2"), {head, names.back()});
}

}  // namespace

std::string ReplaceQuestion(const std::vector<FileToReplace>& files) {
  // A single link gets a question of its own that names the file at its end, and asks to create it
  // rather than replace it when it does not exist yet.
  if (files.size() == 1 && !files[0].link_target.empty()) {
    const FileToReplace& file = files[0];
    return Fill(file.target_exists
                    ? Tr("El archivo %1 es un enlace a %2, que ya existe.\r\r¿Desea reemplazar %2?")
                    : Tr("El archivo %1 es un enlace a %2, que no existe.\r\r¿Desea crear %2?"),
                {file.name, file.link_target});
  }
  // Otherwise each link carries its note inside its name, and the overload for plain names asks
  // the question, in the singular or the plural.
  std::vector<std::string> names;
  for (const FileToReplace& file : files) {
    if (file.link_target.empty()) {
      names.push_back(file.name);
    } else {
      names.push_back(Fill(file.target_exists
                               ? Tr("%1 (un enlace a %2)")
                               : Tr("%1 (un enlace a %2, que no existe y se creará)"),
                           {file.name, file.link_target}));
    }
  }
  return ReplaceQuestion(names);
}

std::string WriteFailureReason(const converter::WriteResult& result) {
  using converter::WriteRefusal;
  // A refusal is the more exact cause, so it is looked at first. Only kNone goes on to the system
  // error below, where the same error code can get another wording. The reasons carry no full stop
  // because the messages around them add it.
  switch (result.refusal) {
    case WriteRefusal::kNoName:
      return Tr("falta el nombre del archivo");
    case WriteRefusal::kFolder:
      return Tr("hay una carpeta con ese nombre");
    case WriteRefusal::kNamedPipe:
      return Tr("con ese nombre hay una tubería con nombre (FIFO), no un archivo normal");
    case WriteRefusal::kSocket:
      return Tr("con ese nombre hay un socket, no un archivo normal");
    case WriteRefusal::kDevice:
      return Tr("con ese nombre hay un dispositivo, no un archivo normal");
    case WriteRefusal::kNotPlainFile:
      return Tr("con ese nombre hay algo que no es un archivo normal");
    case WriteRefusal::kReadOnly:
      // The refusal covers two causes, and the error code tells a read-only disk from a missing
      // permission.
      if (result.error == EROFS) return Tr("el disco es de solo lectura");
      return Tr("no tiene permiso para modificar el archivo");
    case WriteRefusal::kNone:
      break;
  }
  switch (result.error) {
    case ENOSPC:
      return Tr("el disco está lleno");
    case EDQUOT:
      return Tr("se ha agotado su cuota de disco");
    case EFBIG:
      return Tr("el archivo supera el tamaño máximo que se le permite");
    case ELOOP:
      return Tr("los enlaces simbólicos forman un bucle y no llevan a ningún archivo");
    // Here the lack of permission is put down to the folder; the file's own case was answered
    // above under kReadOnly.
    case EACCES:
    case EPERM:
      return Tr("no tiene permiso para escribir en la carpeta");
    case EROFS:
      return Tr("el disco es de solo lectura");
    case ENOENT:
      return Tr("la carpeta no existe");
    case ENOTDIR:
      return Tr("una parte de la ruta no es una carpeta");
    case EISDIR:
      return Tr("hay una carpeta con ese nombre");
    case ENAMETOOLONG:
      return Tr("el nombre es demasiado largo");
    case EIO:
      return Tr("el disco ha dado un error de lectura o escritura");
    // Without a system error there is nothing to translate, and the result's own message is
    // returned as it is.
    case 0:
      break;
    default:
      // Codes without a wording of their own still show their number, next to the system's text
      // for them.
      return Fill(Tr("error del sistema %1 (%2)"),
                  {std::to_string(result.error), std::strerror(result.error)});
  }
  return result.message;
}

namespace {

// The path, and where a link led it.
std::string PathWritten(const std::string& path, const converter::WriteResult& result) {
  // The link note appears only when the write ended up at another path than the one asked for.
  if (result.target.empty() || result.target == path) return path;
  return Fill(Tr("%1 (un enlace a %2)"), {path, result.target});
}

}  // namespace

std::string NotWrittenMessage(const std::string& path, const converter::WriteResult& result) {
  return Fill(Tr("  No se ha podido guardar el código en el archivo:\r\r  %1\r\r  Motivo: "
                 "%2.\r\r  Si el archivo ya existía, no se ha modificado."),
              {PathWritten(path, result), WriteFailureReason(result)});
}

std::string ReplaceQuestion(const std::vector<std::string>& names) {
  // Singular and plural are whole texts of their own, since in Spanish the verb, the article and
  // the pronoun all change with the number.
  if (names.size() == 1) {
    return Fill(Tr("Ya existe el archivo %1.\r\r¿Desea reemplazarlo?"), {names[0]});
  }
  return Fill(Tr("Ya existen los archivos %1.\r\r¿Desea reemplazarlos?"), {ListOfNames(names)});
}

std::string ReachesSubroutinesMessage(int subroutine_start) {
  // The first figure is the STOP line's number, one below the subroutines: 9000 gives 8999.
  return Fill(Tr("  El listado principal ha llegado a la línea %1, donde debería terminar antes "
                 "de las subrutinas (línea %2).\r\r  Se han guardado los dos listados tal como "
                 "están, sin la línea STOP que los separa, y el programa no se ejecutará tal "
                 "como se ha dibujado."),
              {std::to_string(subroutine_start - 1), std::to_string(subroutine_start)});
}

// The converter's reason in the interface's words, with its figures.
std::string ProblemReason(const converter::Problem& problem) {
  using converter::ProblemKind;
  // Two kinds of line number are used below: text_line is the line's place in the listing, for
  // lines whose own number is missing or unusable, and line_number is the BASIC number the user
  // typed.
  const std::string text_line = std::to_string(problem.text_line);
  // These reasons end in a full stop of their own, unlike those of WriteFailureReason, so a
  // message that takes one in must not add another.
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
  // With no kind to go by, the converter's own message is passed on untranslated.
  return problem.message;
}

namespace {

// The note on an older file of that name that was left as it was.
std::string OldTapeNote(const std::string& tape_name, bool old_tape) {
  // The note brings its own paragraph break, so callers can append the result as it comes; with no
  // older tape it is empty and changes nothing.
  if (!old_tape) return "";
  return "\r\r" +
         Fill(Tr("  El archivo %1 que ya existía no se ha actualizado: no corresponde a este "
                 "listado."),
              {tape_name});
}

}  // namespace

std::string TapeNotMadeMessage(const converter::Problem& problem, const std::string& tape_name,
                               bool old_tape) {
  // No full stop after %2, as ProblemReason supplies it.
  return Fill(Tr("  No se ha podido crear el archivo %1:\r\r  %2\r\r  El listado sí se ha "
                 "guardado."),
              {tape_name, ProblemReason(problem)}) +
         OldTapeNote(tape_name, old_tape);
}

std::string TapeIsTheListingMessage(const std::string& tape_name, const std::string& listing_name) {
  // Both names are given because they look like different files; the link between them is the
  // reason the tape was held back.
  return Fill(Tr("  No se ha escrito la cinta: %1 es el mismo archivo que %2 (un enlace), y la "
                 "cinta lo habría reemplazado.\r\r  El listado sí se ha guardado."),
              {tape_name, listing_name});
}

std::string TapeNotWrittenMessage(const std::string& tape_path, bool old_tape,
                                  const converter::WriteResult& result) {
  // The main text gives the full path and any link target, while the note on the older tape needs
  // only the file name.
  return Fill(Tr("  No se ha podido escribir la cinta en el archivo:\r\r  %1\r\r  Motivo: "
                 "%2.\r\r  El listado sí se ha guardado."),
              {PathWritten(tape_path, result), WriteFailureReason(result)}) +
         OldTapeNote(FileName(tape_path), old_tape);
}

std::string ListingChangedMessage(const std::string& listing_path, const std::string& tape_name,
                                  bool tape_written) {
  // Either way the drawing is not in the listing file and the user is told to save again. What
  // differs is the tape: already written and not matching the file, or not written at all.
  if (tape_written) {
    return Fill(Tr("  Mientras se guardaba, otro programa ha cambiado el archivo:\r\r  "
                   "%1\r\r  La cinta %2 que se acaba de escribir no corresponde a lo que "
                   "tiene ahora, y el dibujo no está guardado en él. Vuelva a guardar."),
                {listing_path, tape_name});
  }
  return Fill(Tr("  Mientras se guardaba, otro programa ha cambiado el archivo:\r\r  %1\r\r  "
                 "No se ha escrito la cinta %2, que no correspondería a lo que tiene ahora, y el "
                 "dibujo no está guardado en él. Vuelva a guardar."),
              {listing_path, tape_name});
}

std::string OutOfDateMessage(const std::vector<std::string>& names) {
  // With one name the sentence is in the singular; ListOfNames is needed only for several.
  if (names.size() == 1) {
    return Fill(Tr("  El archivo %1, que ya estaba junto al listado, no se ha actualizado: ya no "
                   "corresponde a lo guardado."),
                {names[0]});
  }
  return Fill(Tr("  Los archivos %1, que ya estaban junto al listado, no se han actualizado: ya "
                 "no corresponden a lo guardado."),
              {ListOfNames(names)});
}

std::string ScreenIsTheListingMessage(const std::string& screen_name,
                                      const std::string& listing_name) {
  return Fill(Tr("  No se ha escrito la pantalla: %1 es el mismo archivo que %2 (un enlace), y "
                 "la pantalla lo habría reemplazado.\r\r  El listado sí se ha guardado."),
              {screen_name, listing_name});
}

std::string ScreenNotWrittenMessage(const std::string& screen_path, bool old_screen,
                                    const converter::WriteResult& result) {
  std::string message = Fill(Tr("  No se ha podido escribir la pantalla en el archivo:\r\r  "
                                "%1\r\r  Motivo: %2.\r\r  El listado sí se ha guardado."),
                             {PathWritten(screen_path, result), WriteFailureReason(result)});
  // The older screen's note speaks of the drawing where the tape's speaks of the listing, so
  // OldTapeNote does not serve here.
  if (old_screen) {
    message += "\r\r" + Fill(Tr("  El archivo %1 que ya existía no se ha actualizado: no "
                                "corresponde a este dibujo."),
                             {FileName(screen_path)});
  }
  return message;
}

std::string SavedMessage(const std::string& listing_name, const std::string& tape_name,
                         std::optional<std::size_t> program_bytes, const std::string& screen_name) {
  // The order is fixed as listing, tape, screen, and an empty name is left out, so the list has
  // between one and three names.
  std::vector<std::string> names{listing_name};
  if (!tape_name.empty()) names.push_back(tape_name);
  if (!screen_name.empty()) names.push_back(screen_name);
  // Tests whether a length was given, not its value: a length of 0 would still be shown as 0
  // bytes.
  if (!program_bytes) return Fill(Tr("Guardado %1"), {ListOfNames(names)});
  return Fill(Tr("Guardado %1 (%2 bytes)"), {ListOfNames(names), WithThousands(*program_bytes)});
}

}  // namespace output
