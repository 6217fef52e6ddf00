#include "templates/picker_lists.h"

#include "templates/picker_paths.h"
#include "texts/marker.h"
#include "ui/drive_check.h"
#include "ui/file_system.h"
#include "ui/kept_folder.h"

namespace templates {

namespace {
constexpr ui::DriveWarning kDriveWarning{
    N_("No es posible leer en la Unidad %1\r\rAsegúrese que la Unidad esté cerrada"),
    N_("Advertencia - Plumio")};
}  // namespace

void PickerLists::Declare(std::vector<ui::ControlSpec>& controls, const char* container,
                          const char* pattern, Handlers handlers) {
  using ui::Kind;
  controls.push_back({.kind = Kind::DriveList,
                      .name = "Drive1",
                      .accessible_name = N_("Unidad"),
                      .container = container,
                      .on = {.change = std::move(handlers.drive_change)}});
  controls.push_back({.kind = Kind::DirList,
                      .name = "Dir1",
                      .accessible_name = N_("Carpeta"),
                      .container = container,
                      .on = {.change = std::move(handlers.dir_change)}});
  controls.push_back({.kind = Kind::FileList,
                      .name = "File1",
                      .caption = pattern,
                      .accessible_name = N_("Archivos de la carpeta"),
                      .container = container,
                      .on = {.click = std::move(handlers.file_click),
                             .dbl_click = std::move(handlers.file_dbl_click)}});
}

PickerLists::PickerLists(ui::Platform& platform, ui::Window& window, const char* kept_setting,
                         const char* pattern)
    : platform_(platform),
      kept_setting_(kept_setting),
      pattern_(pattern),
      drives_(window.Get<ui::DriveList>("Drive1")),
      folders_(window.Get<ui::DirList>("Dir1")),
      files_(window.Get<ui::FileList>("File1")) {}

bool PickerLists::Load() {
  if (!DriveCheck(drives_.Drive())) return false;
  if (const auto kept = ui::KeptFolder(platform_, kept_setting_)) {
    folders_.SetPath(*kept);
    files_.SetPath(folders_.Path());
  }
  files_.Refresh();
  files_.SetPattern(pattern_);
  return true;
}

bool PickerLists::DriveCheck(const std::string& drive) {
  return ui::ReadDriveOrFallBack(
      platform_, kDriveWarning, drive, [&drive] { return DriveReadable(drive); },
      [this] {
        drives_.SetDrive(ui::kFallbackDrive);
        folders_.SetPath(ui::CurrentFolder());
        files_.SetPath(folders_.Path());
      });
}

void PickerLists::DriveChanged() {
  if (!DriveCheck(drives_.Drive())) return;
  folders_.SetPath(drives_.Drive());
  files_.SetPath(folders_.Path());
}

void PickerLists::KeepFolder() {
  platform_.SetSetting(kept_setting_, folders_.Path());
}

}  // namespace templates
