// The listing picker's handlers.
#include "input/formopenlisting.h"

#include <utility>

#include "templates/picker_paths.h"

namespace input {

namespace {

constexpr char kKeptFolder[] = "folders/listing";  // where the last one was opened from
}  // namespace

Formopenlisting::Formopenlisting(ui::Platform& platform, Target target)
    : FilePicker(platform, kForm, {}),
      target_(std::move(target)),
      lists_(platform, window_, kKeptFolder, kListingPattern) {}

void Formopenlisting::Load() {
  if (lists_.Load()) UpdateListingPath();
}

void Formopenlisting::Unload() {
  ListingPath.clear();
}

void Formopenlisting::Drive1_Change() {
  lists_.DriveChanged();
}

void Formopenlisting::UpdateListingPath() {
  ListingPath = File1.SelectedName().empty()
                    ? std::string()
                    : templates::JoinPath(Dir1.Path(), File1.SelectedName());
}

void Formopenlisting::File1_Click() {
  UpdateListingPath();
}

// With no file chosen "&Abrir" does nothing; a refused file leaves the
// picker open for another.
void Formopenlisting::Choose() {
  UpdateListingPath();
  if (ListingPath.empty()) return;
  const std::string path = ListingPath;
  if (!target_.open(path)) return;
  lists_.KeepFolder();
  window_.Hide();
}

}  // namespace input
