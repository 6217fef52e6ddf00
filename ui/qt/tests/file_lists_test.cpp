// The drive, folder and file lists of the dialogs.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTreeView>
#include <string>
#include <vector>

#include "ui/qt/tests/support.h"

namespace ui::qt::testing {
namespace {

// Creates an empty file; WriteOnly would also cut an existing one down to nothing. A failed
// ASSERT_TRUE here returns from this helper only, so the calling test records the failure and
// still runs on.
void Touch(const QString& path) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// One window with a drive, a folder and a file list, made afresh for each test. The file list
// takes its pattern from the caption field, as the first test checks through Pattern().
struct Lists : ::testing::Test {
  Lists()
      : window(platform.CreateWindow(
            {.name = "Formsave",
             .controls = {{.kind = Kind::DriveList, .name = "Drive1"},
                          {.kind = Kind::DirList, .name = "Dir1"},
                          {.kind = Kind::FileList, .name = "File1", .caption = "*.asc;*.tap"}}})),
        drives(window.Get<DriveList>("Drive1")),
        folders(window.Get<DirList>("Dir1")),
        files(window.Get<FileList>("File1")) {}

  // Members are initialised in the order declared here: the platform makes the window, and the
  // three lists are then looked up in it. Moving platform below window would use it before it is
  // constructed.
  QtPlatform platform;
  Window& window;
  DriveList& drives;
  DirList& folders;
  FileList& files;
};

TEST_F(Lists, FileListShowsTheFilesOfItsPatternAndKeepsItsSelection) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // CINTA.TAP must match "*.tap" although its case differs, and notas.txt matches neither half of
  // the pattern.
  for (const char* name : {"dibujo.asc", "CINTA.TAP", "notas.txt"}) Touch(folder.filePath(name));
  ASSERT_TRUE(QDir(folder.path()).mkdir("sub.asc"));  // a folder is no file

  EXPECT_EQ(files.Pattern(), "*.asc;*.tap");
  files.SetPath(folder.path().toStdString());
  EXPECT_EQ(files.Path(), folder.path().toStdString());
  EXPECT_EQ(files.Files(), (std::vector<std::string>{"CINTA.TAP", "dibujo.asc"}));

  files.SetSelectedName("notas.txt");  // not listed
  EXPECT_EQ(files.SelectedName(), "");
  files.SetSelectedName("dibujo.asc");
  EXPECT_EQ(files.SelectedName(), "dibujo.asc");

  // The selection has to survive a refresh that adds a file: three are now listed and dibujo.asc
  // is still the chosen one.
  Touch(folder.filePath("nuevo.asc"));
  files.Refresh();
  EXPECT_EQ(files.Files().size(), 3u);
  EXPECT_EQ(files.SelectedName(), "dibujo.asc");
  // Once the selected file is gone, the selection must become empty and not pass to a neighbour.
  QFile::remove(folder.filePath("dibujo.asc"));
  files.Refresh();
  EXPECT_EQ(files.SelectedName(), "");

  // A new pattern takes effect without a call to Refresh, and the folder stays the same.
  files.SetPattern("*.txt");
  EXPECT_EQ(files.Files(), (std::vector<std::string>{"notas.txt"}));
}

TEST_F(Lists, FolderListMovesOnlyToFoldersAndADriveMeansItsCurrentFolder) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  ASSERT_TRUE(QDir(folder.path()).mkdir("plantillas"));
  Touch(folder.filePath("a.asc"));

  folders.SetPath(folder.path().toStdString());
  EXPECT_EQ(folders.Path(), folder.path().toStdString());
  EXPECT_EQ(folders.Folders(), (std::vector<std::string>{"plantillas"}));
  // A path that doesn't exist is ignored, so the list stays on the folder it had.
  folders.SetPath(folder.filePath("no-such-folder").toStdString());
  EXPECT_EQ(folders.Path(), folder.path().toStdString());
  folders.SetPath("C:");
  EXPECT_EQ(folders.Path(), QDir::currentPath().toStdString());
}

// The folder tree opens on the current folder, highlighted and in view,
// also when the path was set before the tree was shown and before it had
// read the folders on the way there.
TEST_F(Lists, FolderTreeShowsTheCurrentFolder) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString deep = folder.filePath("a/b/c");
  ASSERT_TRUE(QDir().mkpath(deep));
  auto* tree = qobject_cast<QTreeView*>(WidgetOf(window, "Dir1"));
  ASSERT_NE(tree, nullptr);
  folders.SetPath(deep.toStdString());
  // So small a view may not hold every row, so the tree may have to scroll to bring the folder
  // into sight.
  tree->resize(200, 120);
  tree->show();
  auto* model = qobject_cast<QFileSystemModel*>(tree->model());
  ASSERT_NE(model, nullptr);
  // QFileSystemModel reads folders in the background, so the state is polled. The index is fetched
  // anew on each try because rows are still arriving. A row that is not laid out has an empty
  // rectangle, which intersects nothing.
  EXPECT_TRUE(WaitFor([&] {
    const QModelIndex current = tree->currentIndex();
    return model->filePath(current) == deep &&
           tree->viewport()->rect().intersects(tree->visualRect(current));
  })) << model->filePath(tree->currentIndex()).toStdString();
}

TEST_F(Lists, DrivesStartWithTheFallbackThenTheRoot) {
  const std::vector<std::string> all = drives.Drives();
  // An assertion that ends the test, since the next two checks index the vector.
  ASSERT_GE(all.size(), 2u);
  EXPECT_EQ(all[0], "C:");
  EXPECT_EQ(all[1], "/");
  drives.SetDrive("C:");
  EXPECT_EQ(drives.Drive(), "C:");
  drives.SetDrive("/");
  EXPECT_EQ(drives.Drive(), "/");
}

}  // namespace
}  // namespace ui::qt::testing
