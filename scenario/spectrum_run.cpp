#include "scenario/spectrum_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace scenario {

namespace {

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs the program with these arguments, without a shell; its standard
// output and error go to `output`. The exit status, -1 when it did not run.
int RunProgram(const std::vector<std::string>& arguments, const std::filesystem::path& output) {
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
      argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    if (std::freopen(output.c_str(), "w", stdout) == nullptr) _exit(127);
    dup2(fileno(stdout), fileno(stderr));
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

std::optional<std::string> FindZxRun() {
  namespace fs = std::filesystem;
  if (const char* set = std::getenv("PLUMIO_ZX_RUN"); set != nullptr && *set != '\0') {
    return fs::exists(set) ? std::optional<std::string>(set) : std::nullopt;
  }
  const char* source = std::getenv("PLUMIO_SOURCE_DIR");
  if (source == nullptr) return std::nullopt;
  const fs::path beside = fs::path(source) / ".." / "shared" / "tools" / "zx-run";
  if (!fs::exists(beside)) return std::nullopt;
  return fs::weakly_canonical(beside).string();
}

SpectrumResult RunOnSpectrum(const std::string& zx_run, const std::string& listing, int paper,
                             int bright) {
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / "plumio-spectrum-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return {};
  const fs::path folder = pattern;
  const fs::path program = folder / "program.bas", pbm = folder / "pixels.pbm",
                 output = folder / "output.txt";
  std::ofstream(program, std::ios::binary) << listing;

  SpectrumResult result;
  result.status = RunProgram({zx_run, "--pbm", pbm.string(), "--paper", std::to_string(paper),
                              "--bright", std::to_string(bright), program.string()},
                             output);
  result.report = ReadAll(output);
  while (!result.report.empty() && std::isspace(static_cast<unsigned char>(result.report.back()))) {
    result.report.pop_back();
  }
  if (const auto pixels = ReadPbm(ReadAll(pbm))) {
    result.ran = true;
    result.pixels = *pixels;
  }
  fs::remove_all(folder);
  return result;
}

std::optional<PixelSet> ReadPbm(const std::string& text) {
  std::istringstream in(text);
  std::string magic;
  int width = 0, height = 0;
  if (!(in >> magic >> width >> height) || magic != "P1" || width != 256 || height != 176) {
    return std::nullopt;
  }
  PixelSet pixels;
  for (int i = 0; i < width * height; ++i) {
    char bit = 0;
    if (!(in >> bit) || (bit != '0' && bit != '1')) return std::nullopt;
    if (bit == '1') pixels.insert({i % width, i / width});
  }
  return pixels;
}

}  // namespace scenario
