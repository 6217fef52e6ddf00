#include "ui/qt/file_lists.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QStorageInfo>

namespace ui::qt {

namespace {

constexpr char kFallbackDrive[] = "C:";

QString CurrentFolder() {
  return QDir::currentPath();
}

QStringList VolumeRoots() {
  QStringList roots{QDir::rootPath()};
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    if (volume.isValid() && volume.isReady() && !roots.contains(volume.rootPath())) {
      roots << volume.rootPath();
    }
  }
  return roots;
}

// The folder a drive name stands for; empty when `path` is no drive.
QString DriveFolder(const QString& path) {
  if (path.compare(kFallbackDrive, Qt::CaseInsensitive) == 0) return CurrentFolder();
  if (!VolumeRoots().contains(path)) return {};
  const QString current = CurrentFolder();
  return QStorageInfo(current).rootPath() == path ? current : path;
}

std::vector<std::string> ToStdList(const QStringList& list) {
  std::vector<std::string> result;
  result.reserve(list.size());
  for (const QString& item : list) result.push_back(ToStd(item));
  return result;
}

}  // namespace

QtDriveList::QtDriveList(const ControlSpec& spec, QWidget* parent, FocusTracker& focus)
    : QtControl(spec, new QComboBox(parent), focus), combo_(static_cast<QComboBox*>(widget_)) {
  combo_->addItem(kFallbackDrive);
  combo_->addItems(VolumeRoots());
  SetDrive(ToStd(QStorageInfo(CurrentFolder()).rootPath()));
  QObject::connect(combo_, &QComboBox::activated, [this] { Run(on_.change); });
  ApplyStartColours();
}

std::vector<std::string> QtDriveList::Drives() const {
  QStringList drives;
  for (int i = 0; i < combo_->count(); ++i) drives << combo_->itemText(i);
  return ToStdList(drives);
}

std::string QtDriveList::Drive() const {
  return ToStd(combo_->currentText());
}

void QtDriveList::SetDrive(const std::string& drive) {
  const QSignalBlocker quiet(combo_);
  int index = combo_->findText(ToQString(drive));
  if (index < 0) index = combo_->findText(QStorageInfo(ToQString(drive)).rootPath());
  if (index >= 0) combo_->setCurrentIndex(index);
}

QtDirList::QtDirList(const ControlSpec& spec, QWidget* parent, FocusTracker& focus)
    : QtControl(spec, new QTreeView(parent), focus), view_(static_cast<QTreeView*>(widget_)) {
  model_ = new QFileSystemModel(view_);
  model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  model_->setRootPath(QDir::rootPath());
  view_->setModel(model_);
  view_->setHeaderHidden(true);
  for (int column = 1; column < model_->columnCount(); ++column) view_->hideColumn(column);
  path_ = ToStd(CurrentFolder());
  Show();
  QObject::connect(view_, &QTreeView::clicked, [this](const QModelIndex& index) {
    const std::string path = ToStd(model_->filePath(index));
    if (path == path_) return;
    path_ = path;
    Run(on_.change);
  });
  ApplyStartColours();
}

void QtDirList::SetPath(const std::string& path) {
  QString folder = DriveFolder(ToQString(path));
  if (folder.isEmpty()) folder = ToQString(path);
  if (!QFileInfo(folder).isDir()) return;  // not a folder: the list stays where it is
  path_ = ToStd(QDir(folder).absolutePath());
  Show();
}

void QtDirList::Show() {
  const QModelIndex index = model_->index(ToQString(path_));
  view_->setCurrentIndex(index);
  view_->scrollTo(index);
}

std::vector<std::string> QtDirList::Folders() const {
  return ToStdList(
      QDir(ToQString(path_))
          .entryList(QDir::AllDirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
}

QtFileList::QtFileList(const ControlSpec& spec, QWidget* parent, FocusTracker& focus)
    : QtControl(spec, new QListView(parent), focus),
      view_(static_cast<QListView*>(widget_)),
      pattern_(spec.caption) {
  model_ = new QFileSystemModel(view_);
  model_->setFilter(QDir::Files);
  model_->setNameFilterDisables(false);
  model_->setNameFilters(Filters());
  view_->setModel(model_);
  QObject::connect(model_, &QFileSystemModel::directoryLoaded, [this] { ShowSelection(); });
  QObject::connect(view_, &QListView::clicked, [this](const QModelIndex& index) {
    selected_ = ToStd(model_->fileName(index));
    Run(on_.click);
  });
  QObject::connect(view_, &QListView::doubleClicked, [this](const QModelIndex& index) {
    selected_ = ToStd(model_->fileName(index));
    Run(on_.dbl_click);
  });
  SetPath(ToStd(CurrentFolder()));
  ApplyStartColours();
}

QStringList QtFileList::Filters() const {
  QStringList filters = ToQString(pattern_).split(';', Qt::SkipEmptyParts);
  for (QString& filter : filters) filter = filter.trimmed();
  return filters;
}

void QtFileList::Read() {
  files_ = ToStdList(
      QDir(ToQString(path_)).entryList(Filters(), QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void QtFileList::SetPath(const std::string& path) {
  if (!QFileInfo(ToQString(path)).isDir()) return;
  path_ = ToStd(QDir(ToQString(path)).absolutePath());
  selected_.clear();
  view_->setRootIndex(model_->setRootPath(ToQString(path_)));
  Read();
  ShowSelection();
}

void QtFileList::SetPattern(const std::string& pattern) {
  pattern_ = pattern;
  model_->setNameFilters(Filters());
  selected_.clear();
  Read();
  ShowSelection();
}

void QtFileList::SetSelectedName(const std::string& name) {
  const bool listed = std::find(files_.begin(), files_.end(), name) != files_.end();
  selected_ = listed ? name : std::string();
  ShowSelection();
}

void QtFileList::ShowSelection() {
  if (selected_.empty()) {
    view_->clearSelection();
    return;
  }
  const QModelIndex index = model_->index(QDir(ToQString(path_)).filePath(ToQString(selected_)));
  if (index.isValid()) view_->setCurrentIndex(index);
}

void QtFileList::Refresh() {
  view_->setRootIndex(model_->setRootPath(ToQString(path_)));
  Read();
  SetSelectedName(selected_);  // kept while the file is still there
}

}  // namespace ui::qt
