// The drive, folder and file lists of the open and save dialogs.
//
// Drives are the root of the file system and each mounted volume, after a
// first entry "C:" that stands for the drive of the current folder (the
// logic falls back to it). Setting a folder list to a drive moves it to that
// drive's current folder: the current folder when it lies on the drive, else
// the drive's root. The lists read the folders synchronously; the views show
// Qt's file-system models of the same folders and patterns. A file list's
// caption in its declaration is its start pattern (empty: every file); its
// files are those of the last SetPath, SetPattern or Refresh.
#pragma once

#include <QComboBox>
#include <QFileSystemModel>
#include <QListView>
#include <QTreeView>

#include "ui/qt/control_base.h"

namespace ui::qt {

class QtDriveList : public QtControl<DriveList> {
 public:
  QtDriveList(const ControlSpec& spec, QWidget* parent, FocusTracker& focus);
  std::string Caption() const override { return Drive(); }
  void SetCaption(const std::string& caption) override { SetDrive(caption); }
  std::vector<std::string> Drives() const override;
  std::string Drive() const override;
  void SetDrive(const std::string& drive) override;

 private:
  QComboBox* combo_;
};

class QtDirList : public QtControl<DirList> {
 public:
  QtDirList(const ControlSpec& spec, QWidget* parent, FocusTracker& focus);
  std::string Caption() const override { return Path(); }
  void SetCaption(const std::string& caption) override { SetPath(caption); }
  std::string Path() const override { return path_; }
  void SetPath(const std::string& path) override;
  std::vector<std::string> Folders() const override;

 private:
  void Show();

  QTreeView* view_;
  QFileSystemModel* model_;
  std::string path_;
};

class QtFileList : public QtControl<FileList> {
 public:
  QtFileList(const ControlSpec& spec, QWidget* parent, FocusTracker& focus);
  std::string Caption() const override { return SelectedName(); }
  void SetCaption(const std::string& caption) override { SetSelectedName(caption); }
  std::string Path() const override { return path_; }
  void SetPath(const std::string& path) override;
  std::string Pattern() const override { return pattern_; }
  void SetPattern(const std::string& pattern) override;
  std::vector<std::string> Files() const override { return files_; }
  std::string SelectedName() const override { return selected_; }
  void SetSelectedName(const std::string& name) override;
  void Refresh() override;

 protected:
  QPalette::ColorRole BackRole() const override { return QPalette::Base; }
  QPalette::ColorRole ForeRole() const override { return QPalette::Text; }

 private:
  QStringList Filters() const;
  void Read();  // the files of the folder, as the list shows them from now on
  void ShowSelection();

  QListView* view_;
  QFileSystemModel* model_;
  std::string path_;
  std::string pattern_;
  std::vector<std::string> files_;
  std::string selected_;
};

}  // namespace ui::qt
