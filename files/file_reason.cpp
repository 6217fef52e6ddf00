#include "files/file_reason.h"

#include <cstring>

#include "files/save_report.h"
#include "texts/catalogue.h"
#include "texts/fill.h"

namespace input {

std::string UnreadableReason(const converter::FileCheck& check) {
  using Problem = converter::FileCheck::Problem;
  using texts::Tr;
  switch (check.problem) {
    case Problem::kNone:
      return {};
    case Problem::kMissing:
      return Tr("el archivo no existe");
    case Problem::kLinkLoop:
      return Tr("sus enlaces simbólicos forman un bucle");
    case Problem::kDenied:
      return Tr("no tiene permiso para leerlo");
    case Problem::kFolder:
      return Tr("es una carpeta, no un archivo");
    case Problem::kNamedPipe:
      return Tr("es una tubería con nombre (FIFO), no un archivo normal");
    case Problem::kDevice:
      return Tr("es un dispositivo, no un archivo normal");
    case Problem::kSocket:
      return Tr("es un socket, no un archivo normal");
    case Problem::kTooLong:
      // TRANSLATORS: %1 is the file's length in bytes, with thousands separators.
      return texts::Fill(Tr("el archivo es demasiado grande (%1 bytes)"),
                         {output::WithThousands(static_cast<std::size_t>(check.size))});
    case Problem::kOther:
      break;
  }
  if (check.system_error == 0) return Tr("no se ha podido leer el archivo");
  // TRANSLATORS: %1 is the system's own reason, as it words it.
  return texts::Fill(Tr("no se ha podido leer el archivo: %1"),
                     {std::strerror(check.system_error)});
}

}  // namespace input
