// The file dialogs' question about a drive of their drive list that cannot
// be read: Retry or Cancel, asked again until the drive reads or the user
// gives up on it.
#pragma once

#include <functional>
#include <string>

#include "ui/platform.h"

namespace ui {

// The warning's text is `message` with the drive's name in capitals for its
// %1; its title is `title`. Both are the Spanish texts of the catalogue,
// shown in the language in use.
struct DriveWarning {
  const char* message;  // "No es posible leer en la Unidad %1\r\rAsegúrese que ..."
  const char* title;
};

// The drive's name as the warning shows it: in capitals (ASCII letters
// only, so that no byte of a UTF-8 name changes).
std::string DriveCaption(const std::string& drive);

// Runs `read` until it says the drive could be read, warning about `drive`
// (Retry/Cancel, the exclamation icon) after each try that fails. Retry
// reads again; Cancel runs `fall_back` and gives false.
bool ReadDriveOrFallBack(Platform& platform, const DriveWarning& warning, const std::string& drive,
                         const std::function<bool()>& read, const std::function<void()>& fall_back);

}  // namespace ui
