// The drive, folder and file lists of the open and save dialogs. What they
// hold comes from ui/file_system.h, as on the headless platform: the
// drives, the folders and files (hidden ones left out, sorted ignoring
// case), and the refusal of a folder that cannot be read. They read the
// folders synchronously, when told (SetPath, SetPattern, Refresh). A file
// list's caption in its declaration is its start pattern (empty: every
// file); it shows exactly the files it holds.
#pragma once

#include <QComboBox>
#include <QFileSystemModel>
#include <QListWidget>
#include <QTreeView>

#include "ui/qt/control_base.h"

namespace ui::qt {

class QtDriveList : public QtControl<DriveList> {
 public:
  QtDriveList(const ControlSpec& spec, QWidget* parent, FocusTracker& focus);
  std::string Caption() const override { return Drive(); }
  void SetCaption(const std::string& caption) override { SetDrive(caption); }
  std::vector<std::string> Drives() const override { return drives_; }
  std::string Drive() const override;
  // A listed drive, or the drive a folder lies on; anything else is ignored.
  void SetDrive(const std::string& drive) override;

 private:
  QComboBox* combo_;
  std::vector<std::string> drives_;
};

// The view is Qt's folder tree; Folders() are those of Path().
class QtDirList : public QtControl<DirList> {
 public:
  QtDirList(const ControlSpec& spec, QWidget* parent, FocusTracker& focus);
  std::string Caption() const override { return Path(); }
  void SetCaption(const std::string& caption) override { SetPath(caption); }
  std::string Path() const override { return path_; }
  // A folder, or a drive (the folder it stands for); refused when unreadable.
  void SetPath(const std::string& path) override;
  std::vector<std::string> Folders() const override;

 private:
  void Show();    // makes the current folder the tree's current row, in view
  void Reveal();  // scrolls the current folder into view, its parents opened
  // Reveal() once the event loop is free (a tree not laid out cannot scroll).
  void RevealSoon();
  void RevealAfterChangeIn(const QString& folder);  // when on the way to Path()

  QTreeView* view_;
  QFileSystemModel* model_;
  std::string path_;
  bool reveal_pending_ = false;
};

// Arrow keys, Home, End, Page Up and Down and typed letters move the
// highlight as in any list, and the highlighted file is the selected one
// (the click handler runs as for a click on it); Enter on a selected file
// runs the double-click handler.
class QtFileList : public QtControl<FileList> {
 public:
  QtFileList(const ControlSpec& spec, QWidget* parent, FocusTracker& focus);
  std::string Caption() const override { return SelectedName(); }
  void SetCaption(const std::string& caption) override { SetSelectedName(caption); }
  std::string Path() const override { return path_; }
  void SetPath(const std::string& path) override;  // clears the selection
  std::string Pattern() const override { return pattern_; }
  void SetPattern(const std::string& pattern) override;  // clears the selection
  std::vector<std::string> Files() const override { return files_; }
  std::string SelectedName() const override { return selected_; }
  void SetSelectedName(const std::string& name) override;
  void Refresh() override;  // keeps the selection while the file is there

 protected:
  QPalette::ColorRole BackRole() const override { return QPalette::Base; }
  QPalette::ColorRole ForeRole() const override { return QPalette::Text; }

 private:
  void Read();  // the files of the folder, shown from now on
  void ShowSelection();

  QListWidget* view_;
  std::string path_;
  std::string pattern_;
  std::vector<std::string> files_;
  std::string selected_;
};

}  // namespace ui::qt
