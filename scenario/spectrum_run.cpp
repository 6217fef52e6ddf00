#include "scenario/spectrum_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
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

// A folder of its own for one run, removed with everything in it.
class RunFolder {
 public:
  RunFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "plumio-spectrum-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~RunFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

SpectrumResult RunIn(const RunFolder& folder, const std::string& zx_run, const std::string& program,
                     int paper, int bright) {
  const std::filesystem::path pbm = folder.Path() / "pixels.pbm",
                              png = folder.Path() / "screen.png",
                              output = folder.Path() / "output.txt";
  SpectrumResult result;
  result.status = RunProgram({zx_run, "--pbm", pbm.string(), "--paper", std::to_string(paper),
                              "--bright", std::to_string(bright), "--png", png.string(), program},
                             output);
  result.report = ReadAll(output);
  while (!result.report.empty() && std::isspace(static_cast<unsigned char>(result.report.back()))) {
    result.report.pop_back();
  }
  if (const auto pixels = ReadPbm(ReadAll(pbm))) {
    result.ran = true;
    result.pixels = *pixels;
    result.screenshot = test_support::ReadScreenshot(png.string());
  }
  return result;
}

}  // namespace

SpectrumResult RunOnSpectrum(const std::string& zx_run, const std::string& listing, int paper,
                             int bright) {
  const RunFolder folder;
  if (folder.Path().empty()) return {};
  const std::filesystem::path program = folder.Path() / "program.bas";
  std::ofstream(program, std::ios::binary) << listing;
  return RunIn(folder, zx_run, program.string(), paper, bright);
}

SpectrumResult RunFileOnSpectrum(const std::string& zx_run, const std::string& program, int paper,
                                 int bright) {
  const RunFolder folder;
  if (folder.Path().empty()) return {};
  return RunIn(folder, zx_run, program, paper, bright);
}

PixelSet Without(const PixelSet& pixels, const PixelSet& taken) {
  PixelSet rest;
  for (const auto& pixel : pixels) {
    if (taken.count(pixel) == 0) rest.insert(pixel);
  }
  return rest;
}

std::string DescribePixels(const PixelSet& pixels) {
  std::string text;
  int shown = 0;
  for (auto [x, y] : pixels) {
    if (++shown > 20) return text + " ...";
    text += " " + std::to_string(x) + "," + std::to_string(y);
  }
  return text;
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
