// The drive, folder and file lists of a picker window (its Drive1, Dir1 and
// File1), moving together as the two pickers need them: a drive that cannot
// be read is asked about, and when the user gives up on it the lists go to
// the current folder on the fallback drive; the folder a file was last
// opened from is kept in the settings for the next session.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/platform.h"

namespace templates {

class PickerLists {
 public:
  // What the picker does as its lists change and a file is clicked or
  // double-clicked.
  struct Handlers {
    std::function<void()> drive_change, dir_change, file_click, file_dbl_click;
  };
  // Declares Drive1, Dir1 and File1 in the frame `container`, the file list
  // with `pattern` from the start, so that it lists only those files even
  // when the drive check at loading is given up before the pattern is set.
  static void Declare(std::vector<ui::ControlSpec>& controls, const char* container,
                      const char* pattern, Handlers handlers);

  // `kept_setting` names the setting of the folder; `pattern` the files the
  // file list shows. Both must outlive the lists.
  PickerLists(ui::Platform& platform, ui::Window& window, const char* kept_setting,
              const char* pattern);

  // At the picker's loading: the drive checked, then the kept folder, the
  // file list read again and filtered. False when the drive was given up.
  bool Load();
  // The handler of the drive list.
  void DriveChanged();
  // The folder the chosen file was opened from, for the next session.
  void KeepFolder();

 private:
  bool DriveCheck(const std::string& drive);

  ui::Platform& platform_;
  const char* kept_setting_;
  const char* pattern_;
  ui::DriveList& drives_;
  ui::DirList& folders_;
  ui::FileList& files_;
};

}  // namespace templates
