// The throw-away folder of one random session: the process works inside it,
// the drives and folders that the file dialogs see lie in it, and it goes
// away with everything written into it when the session ends.
//
// Layout, made anew for every session (names relative to it, so that a
// script reproduces in a folder of another name):
//   C:/  D:/          two drives, each with a few files and folders
//   D:/sub/  D:/ñ carpeta/  D:/solo lectura/ (read-only)
//   listing and picture files; a picture file holds its size as "WxH"
// "E:" is a drive that is not there.
//   arranque/         what a session may start on (Start): ROM files of
//                     every kind that cannot be used, and listings that are
//                     named pipes (one a writer holds open), a device, a
//                     loop of links or 50 MB (sparse)
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace scenario::random {

class Sandbox {
 public:
  // Makes the folder under the system's temporary folder and makes it the
  // current folder; throws std::runtime_error when it cannot.
  Sandbox();
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;
  // Goes back to the folder that was current and removes everything.
  ~Sandbox();

  const std::filesystem::path& Root() const { return root_; }
  // The drives the file dialogs offer.
  static std::vector<std::string> Drives() { return {"C:", "D:", "E:"}; }
  // True when `path` (relative ones taken from the root) lies inside the
  // root or in the session's temporary folder.
  bool Holds(const std::string& path) const;
  // The ROM files of arranque/, relative to the root: a named pipe (held
  // open by a writer, and not), a link to /dev/zero, a folder, 10 bytes,
  // 1 GB (sparse), a loop of links, one not there, one nobody may read.
  static std::vector<std::string> RomFiles();
  // The listings a session may start with: none (""), a plain one, and
  // those of arranque/ that are no listing to read.
  static std::vector<std::string> StartListings();

 private:
  void MakeLayout();

  std::vector<int> held_pipes_;  // a writer's end of the pipes that are held open

  std::filesystem::path previous_;
  std::optional<std::string> previous_tmpdir_;  // TMPDIR before the session
  std::filesystem::path root_;
  // TMPDIR during the session (the emulator's tapes and snapshots): beside
  // the root, so the file dialogs never list its folders, whose names the
  // system picks at random and would make two runs of a seed differ.
  std::filesystem::path temporary_;
};

}  // namespace scenario::random
