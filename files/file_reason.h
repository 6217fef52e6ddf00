// Why a file cannot be read, in the language in use, from what
// converter::CheckPlainFile or the reading found: the listing's open, the
// ROM and the template picker say it alike.
#pragma once

#include <string>

#include "converter/files.h"

namespace input {

// "el archivo no existe", "es una tubería con nombre (FIFO), no un archivo
// normal", …: a reason to put after a colon, without a closing full stop.
// Empty for Problem::kNone.
std::string UnreadableReason(const converter::FileCheck& check);

}  // namespace input
