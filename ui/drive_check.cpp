/*
 * Wraps the caller's read in a loop of warnings, so that the caller only learns whether the drive
 * could be read in the end.
 */
#include "ui/drive_check.h"

#include "texts/catalogue.h"
#include "texts/fill.h"

namespace ui {

std::string DriveCaption(const std::string& drive) {
  std::string caption = drive;
  for (char& c : caption) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return caption;
}

bool ReadDriveOrFallBack(Platform& platform, const DriveWarning& warning, const std::string& drive,
                         const std::function<bool()>& read,
                         const std::function<void()>& fall_back) {
  while (!read()) {
    const std::string text = texts::Fill(texts::Tr(warning.message), {DriveCaption(drive)});
    // Closing the box gives no Retry, so it falls back like Cancel.
    if (platform.MessageBox(text, warning.title, Buttons::RetryCancel, Icon::Exclamation) !=
        kRetry) {
      fall_back();
      return false;
    }
  }
  return true;
}

}  // namespace ui
