// A fresh folder for a test's files, removed with everything in it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace converter::testing {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string File(std::string_view name) const { return path_ + "/" + std::string(name); }
  // The names in the folder, sorted.
  std::vector<std::string> Names() const;

 private:
  std::string path_;
};

// The names in a folder, sorted.
std::vector<std::string> NamesIn(const std::string& folder);

void WriteBytes(const std::string& path, std::string_view bytes);
std::string ReadBytes(const std::string& path);
bool Exists(const std::string& path);

}  // namespace converter::testing
