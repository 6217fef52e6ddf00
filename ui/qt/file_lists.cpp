#include "ui/qt/file_lists.h"

#include <QEvent>
#include <QFileIconProvider>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "ui/file_system.h"

namespace ui::qt {

namespace {

bool Listed(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Whether folder is path or one of the folders on the way to it.
bool OnTheWayTo(const QString& folder, const QString& path) {
  if (path == folder) return true;
  const QString prefix = folder.endsWith('/') ? folder : folder + '/';
  return path.startsWith(prefix);
}

// Runs an action whenever the watched widget is shown or resized.
class AfterLayout : public QObject {
 public:
  AfterLayout(QWidget* watched, std::function<void()> action)
      : QObject(watched), action_(std::move(action)) {
    watched->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Show || event->type() == QEvent::Resize) action_();
    return false;
  }

 private:
  std::function<void()> action_;
};

// The file list's view: the keys move the highlight as in any Qt list, and
// the control hears of every move they make; Enter opens.
class FileListView : public QListWidget {
 public:
  using QListWidget::QListWidget;

  std::function<void()> on_key_move;  // a key made another row the current one
  std::function<void()> on_enter;
  std::function<void()> on_focus_in;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      if (on_enter) on_enter();
      event->accept();
      return;
    }
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before && on_key_move) on_key_move();
  }
  void focusInEvent(QFocusEvent* event) override {
    QListWidget::focusInEvent(event);
    if (on_focus_in) on_focus_in();
  }
};

}  // namespace

QtDriveList::QtDriveList(const ControlSpec& spec, QWidget* parent, FocusTracker& focus)
    : QtControl(spec, new QComboBox(parent), focus),
      combo_(static_cast<QComboBox*>(widget_)),
      drives_(DriveNames()) {
  for (const std::string& drive : drives_) combo_->addItem(ToQString(drive));
  SetDrive(CurrentFolder());
  QObject::connect(combo_, &QComboBox::activated, [this] { Run(on_.change); });
  ApplyStartColours();
}

std::string QtDriveList::Drive() const {
  return ToStd(combo_->currentText());
}

void QtDriveList::SetDrive(const std::string& drive) {
  const std::string chosen = Listed(drives_, drive) ? drive : DriveOf(drive, drives_);
  if (chosen.empty()) return;
  const QSignalBlocker quiet(combo_);
  combo_->setCurrentIndex(combo_->findText(ToQString(chosen)));
}

QtDirList::QtDirList(const ControlSpec& spec, QWidget* parent, FocusTracker& focus)
    : QtControl(spec, new QTreeView(parent), focus), view_(static_cast<QTreeView*>(widget_)) {
  model_ = new QFileSystemModel(view_);
  // Hidden folders stay out, as in Folders().
  model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  model_->setRootPath(QDir::rootPath());
  view_->setModel(model_);
  view_->setHeaderHidden(true);
  for (int column = 1; column < model_->columnCount(); ++column) view_->hideColumn(column);
  path_ = CurrentFolder();
  Show();
  // The model reads folders in the background and inserts and sorts them
  // later, which moves the current folder down the tree: whenever a folder on
  // the way to it changes, and once the tree is laid out, it is brought into
  // view again.
  QObject::connect(model_, &QFileSystemModel::directoryLoaded, view_,
                   [this](const QString& folder) { RevealAfterChangeIn(folder); });
  QObject::connect(
      model_, &QFileSystemModel::rowsInserted, view_,
      [this](const QModelIndex& parent) { RevealAfterChangeIn(model_->filePath(parent)); });
  QObject::connect(model_, &QFileSystemModel::layoutChanged, view_, [this] { RevealSoon(); });
  new AfterLayout(view_, [this] { RevealSoon(); });
  QObject::connect(view_, &QTreeView::clicked, [this](const QModelIndex& index) {
    const std::string folder = ReadableFolder(ToStd(model_->filePath(index)));
    if (folder.empty() || folder == path_) return;
    path_ = folder;
    Run(on_.change);
  });
  ApplyStartColours();
}

void QtDirList::SetPath(const std::string& path) {
  const std::string drive_folder = FolderOfDrive(path, DriveNames());
  const std::string folder = ReadableFolder(drive_folder.empty() ? path : drive_folder);
  if (folder.empty()) return;  // the list stays where it is
  path_ = folder;
  Show();
}

void QtDirList::Show() {
  view_->setCurrentIndex(model_->index(ToQString(path_)));
  Reveal();
}

// The model may drop the current row while it sorts a folder it read late
// (the folder of the start, say, on the way to this one): the current
// folder is made current again before it is brought into view.
void QtDirList::Reveal() {
  reveal_pending_ = false;
  const QModelIndex current = model_->index(ToQString(path_));
  if (view_->currentIndex() != current) view_->setCurrentIndex(current);
  view_->scrollTo(current);
}

void QtDirList::RevealSoon() {
  if (reveal_pending_) return;
  reveal_pending_ = true;
  QTimer::singleShot(0, view_, [this] { Reveal(); });
}

void QtDirList::RevealAfterChangeIn(const QString& folder) {
  if (OnTheWayTo(folder, ToQString(path_))) RevealSoon();
}

std::vector<std::string> QtDirList::Folders() const {
  return ListFolders(path_).value_or(std::vector<std::string>{});
}

QtFileList::QtFileList(const ControlSpec& spec, QWidget* parent, FocusTracker& focus)
    : QtControl(spec, new FileListView(parent), focus),
      view_(static_cast<QListWidget*>(widget_)),
      path_(CurrentFolder()),
      pattern_(spec.caption) {
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  auto* keys = static_cast<FileListView*>(view_);
  // The highlighted file is the selected one: moved by a key, it is chosen
  // as a click chooses it.
  keys->on_key_move = [this] {
    const QListWidgetItem* item = view_->currentItem();
    if (item == nullptr) return;
    selected_ = ToStd(item->text());
    ShowSelection();  // a key that moves only the highlight (Ctrl) selects too
    Run(on_.click);
  };
  keys->on_enter = [this] {
    if (!selected_.empty()) Run(on_.dbl_click);
  };
  // Qt highlights the first row of a list that takes the focus with none
  // highlighted; the highlight stays the selection, none.
  keys->on_focus_in = [this] { ShowSelection(); };
  QObject::connect(view_, &QListWidget::itemClicked, [this](QListWidgetItem* item) {
    selected_ = ToStd(item->text());
    Run(on_.click);
  });
  QObject::connect(view_, &QListWidget::itemDoubleClicked, [this](QListWidgetItem* item) {
    selected_ = ToStd(item->text());
    Run(on_.dbl_click);
  });
  Read();
  ApplyStartColours();
}

void QtFileList::Read() {
  files_ = ListFiles(path_, pattern_).value_or(std::vector<std::string>{});
  const QSignalBlocker quiet(view_);
  view_->clear();
  const QIcon icon = QFileIconProvider().icon(QFileIconProvider::File);
  for (const std::string& name : files_) view_->addItem(new QListWidgetItem(icon, ToQString(name)));
}

void QtFileList::SetPath(const std::string& path) {
  const std::string folder = ReadableFolder(path);
  if (folder.empty()) return;  // the list stays where it is
  path_ = folder;
  selected_.clear();
  Read();
}

void QtFileList::SetPattern(const std::string& pattern) {
  pattern_ = pattern;
  selected_.clear();
  Read();
}

void QtFileList::SetSelectedName(const std::string& name) {
  selected_ = Listed(files_, name) ? name : std::string();
  ShowSelection();
}

void QtFileList::ShowSelection() {
  const QSignalBlocker quiet(view_);
  const auto at = std::find(files_.begin(), files_.end(), selected_);
  if (selected_.empty() || at == files_.end()) {
    view_->clearSelection();
    view_->setCurrentRow(-1);
    return;
  }
  view_->setCurrentRow(static_cast<int>(at - files_.begin()));
}

void QtFileList::Refresh() {
  Read();
  SetSelectedName(selected_);
}

}  // namespace ui::qt
