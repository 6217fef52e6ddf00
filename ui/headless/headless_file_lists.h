// The headless drive, folder and file lists of the open and save dialogs,
// read from the real file system as ui/file_system.h says.
#pragma once

#include <string>
#include <vector>

#include "ui/headless/headless_control.h"

namespace ui::headless {

// The drives come from the platform (HeadlessPlatform::SetDrives); the
// current one starts as the drive of the current folder.
class HeadlessDriveList final : public Basic<ui::DriveList> {
 public:
  HeadlessDriveList(HeadlessWindow& window, const ControlSpec& spec);
  std::vector<std::string> Drives() const override;
  std::string Drive() const override { return drive_; }
  // A listed drive, or the drive a folder lies on; anything else is ignored.
  void SetDrive(const std::string& drive) override;

 private:
  std::string drive_;
};

// Starts in the process's current folder.
class HeadlessDirList final : public Basic<ui::DirList> {
 public:
  HeadlessDirList(HeadlessWindow& window, const ControlSpec& spec);
  std::string Path() const override { return path_; }
  // A folder, or a drive (the folder it stands for); refused when unreadable.
  void SetPath(const std::string& path) override;
  std::vector<std::string> Folders() const override;

 private:
  std::string path_;
};

// Starts in the process's current folder. The ControlSpec's caption is the
// start pattern; an empty one lists every file. Files() is what the folder
// held at the last SetPath, SetPattern or Refresh.
class HeadlessFileList final : public Basic<ui::FileList> {
 public:
  HeadlessFileList(HeadlessWindow& window, const ControlSpec& spec);
  std::string Path() const override { return path_; }
  void SetPath(const std::string& path) override;  // clears the selection
  std::string Pattern() const override { return pattern_; }
  void SetPattern(const std::string& pattern) override;  // clears the selection
  std::vector<std::string> Files() const override { return files_; }
  std::string SelectedName() const override { return selected_; }
  // Selects the listed file of that name; clears the selection if none.
  void SetSelectedName(const std::string& name) override;
  void Refresh() override;  // keeps the selection if the file is still there
  // The highlight moved by an arrow key, Home or End, as the user moves it:
  // with nothing selected any of them selects the first file; Down stays on
  // the last file, Up on the first. True when another file is selected now.
  bool MoveSelection(Key key);

 private:
  void Read();

  std::string path_;
  std::string pattern_;
  std::vector<std::string> files_;
  std::string selected_;
};

}  // namespace ui::headless
