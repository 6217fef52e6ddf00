// The listing picker's handlers.
#include "input/formopenlisting.h"

#include <utility>

#include "templates/picker_paths.h"
#include "ui/drive_check.h"
#include "ui/file_system.h"
#include "ui/kept_folder.h"

namespace input {

namespace {

constexpr char kKeptFolder[] = "folders/listing";  // where the last one was opened from
constexpr ui::DriveWarning kDriveWarning{"No es posible leer en la Unidad ",
                                         "Advertencia - Plumio"};
}  // namespace

Formopenlisting::Formopenlisting(ui::Platform& platform,
                                 std::function<bool(const std::string&)> open)
    : platform_(platform), open_(std::move(open)), window_(platform.CreateWindow(Declaration())) {}

void Formopenlisting::ShowModal() {
  if (!loaded_) Form_Load();
  window_.Show(true);
}

void Formopenlisting::Form_Load() {
  loaded_ = true;
  if (!DriveCheck(Drive1.Drive())) return;
  if (const auto kept = ui::KeptFolder(platform_, kKeptFolder)) {
    Dir1.SetPath(*kept);
    File1.SetPath(Dir1.Path());
  }
  File1.Refresh();
  File1.SetPattern(kListingPattern);
  UpdateListingPath();
}

void Formopenlisting::Form_Unload() {
  ListingPath.clear();
  loaded_ = false;
}

// The lists move together to the current folder on the fallback drive when
// the user gives up on a drive.
bool Formopenlisting::DriveCheck(const std::string& drive) {
  return ui::ReadDriveOrFallBack(
      platform_, kDriveWarning, drive, [&drive] { return templates::DriveReadable(drive); },
      [this] {
        Drive1.SetDrive(ui::kFallbackDrive);
        Dir1.SetPath(ui::CurrentFolder());
        File1.SetPath(Dir1.Path());
      });
}

void Formopenlisting::Drive1_Change() {
  if (!DriveCheck(Drive1.Drive())) return;
  Dir1.SetPath(Drive1.Drive());
  File1.SetPath(Dir1.Path());
}

void Formopenlisting::Dir1_Change() {
  File1.SetPath(Dir1.Path());
}

void Formopenlisting::UpdateListingPath() {
  ListingPath = File1.SelectedName().empty()
                    ? std::string()
                    : templates::JoinPath(Dir1.Path(), File1.SelectedName());
}

void Formopenlisting::File1_Click() {
  UpdateListingPath();
}

void Formopenlisting::File1_DblClick() {
  OpenChosenListing();
}

void Formopenlisting::Command1_Click() {
  OpenChosenListing();
}

// With no file chosen "&Abrir" does nothing; a refused file leaves the
// picker open for another.
void Formopenlisting::OpenChosenListing() {
  UpdateListingPath();
  if (ListingPath.empty()) return;
  const std::string path = ListingPath;
  if (!open_(path)) return;
  platform_.SetSetting(kKeptFolder, Dir1.Path());
  window_.Hide();
}

void Formopenlisting::Command2_Click() {
  window_.Close();
}

}  // namespace input
