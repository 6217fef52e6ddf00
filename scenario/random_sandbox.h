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
  // True when `path` (relative ones taken from the root) lies inside the root.
  bool Holds(const std::string& path) const;

 private:
  void MakeLayout() const;

  std::filesystem::path previous_;
  std::optional<std::string> previous_tmpdir_;  // TMPDIR before the session
  std::filesystem::path root_;
};

}  // namespace scenario::random
