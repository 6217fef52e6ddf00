// Trying the program on an installed emulator (Archivo > Probar en un emulador, F5).
#include "core/tramolux.h"

namespace core {

// Filled in where the emulator's settings are: this build only declares the entry.
void Tramolux::TryInEmulator() {}

}  // namespace core
