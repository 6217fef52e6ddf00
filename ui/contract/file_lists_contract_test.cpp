// The drive, folder and file lists: the same entries, the same order, the
// same refusals on both platforms.
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "ui/contract/contract.h"
#include "ui/file_system.h"

namespace ui::contract {
namespace {

namespace fs = std::filesystem;

template <class D>
class FileListsContract : public Contract<D> {
 protected:
  FileListsContract()
      : root_(fs::temp_directory_path() /
              ("plumio_lists_" + std::string(D::kName) + std::to_string(::getpid()))) {
    fs::remove_all(root_);
    for (const char* folder : {"sub.asc", ".oculta", "Plantillas"}) {
      fs::create_directories(root_ / folder);
    }
    for (const char* file : {"dibujo.asc", "CINTA.TAP", "notas.txt", ".oculto.asc", "readme",
                             "b.Asc", "Plantillas/x.asc"}) {
      std::ofstream(root_ / file) << "x";
    }
  }
  ~FileListsContract() override { fs::remove_all(root_); }

  Window& OpenLists() {
    ControlSpec files = this->Logged(Kind::FileList, "File1");
    files.caption = "*.asc;*.tap";
    return this->Open(
        {this->Logged(Kind::DriveList, "Drive1"), this->Logged(Kind::DirList, "Dir1"), files});
  }
  std::string Root() const { return root_.string(); }

 private:
  fs::path root_;
};
TYPED_TEST_SUITE(FileListsContract, Drivers, DriverNames);

TYPED_TEST(FileListsContract, VisibleMatchingEntriesSortedIgnoringCase) {
  Window& w = this->OpenLists();
  auto& files = w.Get<FileList>("File1");
  auto& folders = w.Get<DirList>("Dir1");
  files.SetPath(this->Root());
  folders.SetPath(this->Root());
  EXPECT_EQ(files.Path(), this->Root());
  EXPECT_EQ(files.Files(), (std::vector<std::string>{"b.Asc", "CINTA.TAP", "dibujo.asc"}));
  EXPECT_EQ(folders.Folders(), (std::vector<std::string>{"Plantillas", "sub.asc"}));
  const std::vector<std::string> every{"b.Asc", "CINTA.TAP", "dibujo.asc", "notas.txt", "readme"};
  for (const char* pattern : {"*.*", "", "*"}) {
    files.SetPattern(pattern);
    EXPECT_EQ(files.Files(), every) << "pattern '" << pattern << "'";
  }
  files.SetPattern("?eadme; *.TXT");
  EXPECT_EQ(files.Files(), (std::vector<std::string>{"notas.txt", "readme"}));
}

// A folder that cannot be read is refused: the lists stay where they were.
TYPED_TEST(FileListsContract, AFolderThatCannotBeReadIsRefused) {
  Window& w = this->OpenLists();
  auto& files = w.Get<FileList>("File1");
  auto& folders = w.Get<DirList>("Dir1");
  files.SetPath(this->Root());
  folders.SetPath(this->Root());
  const std::string locked = this->Root() + "/Plantillas";
  const bool root_user = ::geteuid() == 0;  // reads every folder anyway
  if (!root_user) fs::permissions(locked, fs::perms::none);
  for (const std::string& path :
       {this->Root() + "/nowhere", this->Root() + "/readme", root_user ? std::string() : locked}) {
    files.SetPath(path);
    folders.SetPath(path);
    EXPECT_EQ(files.Path(), this->Root()) << path;
    EXPECT_EQ(files.Files().size(), 3u) << path;
    EXPECT_EQ(folders.Path(), this->Root()) << path;
  }
  fs::permissions(locked, fs::perms::owner_all);
}

TYPED_TEST(FileListsContract, TheDrivesAreTheSameEntries) {
  Window& w = this->OpenLists();
  auto& drives = w.Get<DriveList>("Drive1");
  const std::vector<std::string> all = drives.Drives();
  EXPECT_EQ(all, DriveNames());
  ASSERT_GE(all.size(), 2u);
  EXPECT_EQ(all[0], "C:");
  EXPECT_EQ(all[1], "/");
  EXPECT_EQ(drives.Drive(), DriveOf(CurrentFolder(), all));
  drives.SetDrive("C:");
  EXPECT_EQ(drives.Drive(), "C:");
  drives.SetDrive("Z:");  // no such drive: ignored
  EXPECT_EQ(drives.Drive(), "C:");
  drives.SetDrive(this->Root());  // a folder: the drive it lies on
  EXPECT_EQ(drives.Drive(), DriveOf(this->Root(), all));

  auto& folders = w.Get<DirList>("Dir1");
  folders.SetPath(this->Root());
  folders.SetPath("C:");
  EXPECT_EQ(folders.Path(), CurrentFolder());
}

TYPED_TEST(FileListsContract, AFileIsClickedAndDoubleClicked) {
  Window& w = this->OpenLists();
  auto& files = w.Get<FileList>("File1");
  files.SetPath(this->Root());
  this->driver.ClickItem(w, "File1", "CINTA.TAP");
  EXPECT_EQ(files.SelectedName(), "CINTA.TAP");
  this->driver.DoubleClickItem(w, "File1", "dibujo.asc");
  EXPECT_EQ(files.SelectedName(), "dibujo.asc");
  EXPECT_EQ(this->log, (Log{"File1.got", "File1.click", "File1.click", "File1.dblclick"}));
}

// A keyboard user: the highlight the keys move is the selected file, chosen
// as a click chooses it, and Enter opens it as a double click does.
TYPED_TEST(FileListsContract, TheKeysMoveTheSelectionAndEnterOpens) {
  Window& w = this->OpenLists();
  auto& files = w.Get<FileList>("File1");
  files.SetPath(this->Root());  // b.Asc, CINTA.TAP, dibujo.asc
  this->driver.Focus(w, "File1");
  this->driver.PressKey(w, "File1", Key::Enter);  // nothing to open yet
  EXPECT_EQ(files.SelectedName(), "");
  const struct {
    Key key;
    const char* selected;
  } steps[] = {{Key::Down, "b.Asc"},      {Key::Down, "CINTA.TAP"}, {Key::End, "dibujo.asc"},
               {Key::Down, "dibujo.asc"}, {Key::Up, "CINTA.TAP"},   {Key::Enter, "CINTA.TAP"},
               {Key::Home, "b.Asc"},      {Key::Up, "b.Asc"}};
  for (const auto& step : steps) {
    this->driver.PressKey(w, "File1", step.key);
    EXPECT_EQ(files.SelectedName(), step.selected);
  }
  EXPECT_EQ(this->log, (Log{"File1.got", "File1.click", "File1.click", "File1.click", "File1.click",
                            "File1.dblclick", "File1.click"}));

  // The keys go on from a file clicked with the mouse; the logic's choice
  // runs no handler, and the keys go on from it too.
  this->log.clear();
  this->driver.ClickItem(w, "File1", "dibujo.asc");
  this->driver.PressKey(w, "File1", Key::Up);
  EXPECT_EQ(files.SelectedName(), "CINTA.TAP");
  files.SetSelectedName("dibujo.asc");
  this->driver.PressKey(w, "File1", Key::Home);
  EXPECT_EQ(files.SelectedName(), "b.Asc");
  EXPECT_EQ(this->log, (Log{"File1.click", "File1.click", "File1.click"}));
}

}  // namespace
}  // namespace ui::contract
