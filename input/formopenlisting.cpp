// The listing picker's handlers.
#include "input/formopenlisting.h"

#include <utility>

#include "templates/picker_paths.h"

namespace input {

namespace {

constexpr char kKeptFolder[] = "folders/listing";  // where the last one was opened from
}  // namespace

// window_ stands before lists_, Dir1 and File1 in the class because all three are made from it,
// and members are built in the order of their declaration.
Formopenlisting::Formopenlisting(ui::Platform& platform,
                                 std::function<bool(const std::string&)> open)
    : platform_(platform),
      open_(std::move(open)),
      window_(platform.CreateWindow(Declaration())),
      lists_(platform, window_, kKeptFolder, kListingPattern) {}

void Formopenlisting::ShowModal() {
  if (!loaded_) Form_Load();
  window_.Show(true);
}

void Formopenlisting::Form_Load() {
  loaded_ = true;
  if (lists_.Load()) UpdateListingPath();
}

void Formopenlisting::Form_Unload() {
  ListingPath.clear();
  loaded_ = false;
}

void Formopenlisting::Drive1_Change() {
  lists_.DriveChanged();
}

void Formopenlisting::Dir1_Change() {
  lists_.FolderChanged();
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
  // open_ gets a copy, so nothing that changes ListingPath while the listing is being opened can
  // alter the argument.
  const std::string path = ListingPath;
  if (!open_(path)) return;
  // Reached only after a successful open, so a refused file does not change the remembered folder.
  lists_.KeepFolder();
  window_.Hide();
}

// Closing leads to the unload handler, Form_Unload, which clears the path and makes the next
// ShowModal() load the lists afresh.
void Formopenlisting::Command2_Click() {
  window_.Close();
}

}  // namespace input
