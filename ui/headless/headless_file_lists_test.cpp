// The headless drive, folder and file lists on a real folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "ui/headless/headless_platform.h"

namespace ui::headless {
namespace {

TEST(HeadlessPattern, MatchesAnyGlobIgnoringCase) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  };
  for (const Case& c :
       {Case{"prog.asc", "*.asc;*.tap", true}, Case{"PROG.TAP", "*.asc;*.tap", true},
        Case{"prog.asc.txt", "*.asc;*.tap", false}, Case{"a.jpg", "*.jpg; *.gif", true},
        Case{"a.gif", "*.jpg; *.gif", true}, Case{"readme", "*.*", true}, Case{"readme", "", true},
        Case{"ab.bmp", "?b.bmp", true}, Case{"abc.bmp", "?b.bmp", false},
        Case{"x.asc", "*.tap", false}}) {
    EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
  }
}

TEST(HeadlessFileSystem, ListsFoldersAndMatchingFiles) {
  namespace fs = std::filesystem;
  const fs::path root =
      fs::temp_directory_path() / ("plumio_headless_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "sub");
  const fs::path real = fs::canonical(root);
  for (const char* name : {"b.tap", "A.ASC", "c.txt", "z.asc"}) std::ofstream(root / name) << "x";

  HeadlessPlatform platform;
  ControlSpec drive{Kind::DriveList, "Drive1"}, dir{Kind::DirList, "Dir1"},
      file{Kind::FileList, "File1"};
  file.caption = "*.asc;*.tap";
  int changes = 0;
  dir.on.change = [&] { ++changes; };
  auto& w = static_cast<HeadlessWindow&>(platform.CreateWindow({"F", "", {drive, dir, file}, {}}));
  w.Show(false);
  auto& files = w.Get<FileList>("File1");
  auto& folders = w.Get<DirList>("Dir1");
  EXPECT_EQ(w.Get<DriveList>("Drive1").Drive(), "/");
  EXPECT_EQ(folders.Path(), fs::current_path().string());

  folders.SetPath(real.string());
  files.SetPath(real.string());
  EXPECT_EQ(folders.Folders(), (std::vector<std::string>{"sub"}));
  EXPECT_EQ(files.Files(), (std::vector<std::string>{"A.ASC", "b.tap", "z.asc"}));

  w.Select("File1", "b.tap");
  EXPECT_EQ(files.SelectedName(), "b.tap");
  EXPECT_THROW(w.Select("File1", "c.txt"), std::runtime_error);
  std::ofstream(root / "new.asc") << "x";
  EXPECT_EQ(files.Files().size(), 3u);  // until it reads the folder again
  files.Refresh();
  EXPECT_EQ(files.Files().size(), 4u);
  EXPECT_EQ(files.SelectedName(), "b.tap");
  files.SetSelectedName("missing.asc");
  EXPECT_EQ(files.SelectedName(), "");

  w.Select("Dir1", "sub");
  EXPECT_EQ(folders.Path(), (real / "sub").string());
  w.Select("Dir1", "..");
  EXPECT_EQ(folders.Path(), real.string());
  EXPECT_THROW(w.Select("Dir1", "nowhere"), std::runtime_error);
  EXPECT_EQ(changes, 2);

  files.SetPath((real / "nowhere").string());  // refused: the list stays
  EXPECT_EQ(files.Path(), real.string());
  EXPECT_EQ(files.Files().size(), 4u);
  fs::remove_all(root);
}

}  // namespace
}  // namespace ui::headless
