/*
 * Looks for ROM files at fixed paths, with zx-run's answer as the fallback for the original, and
 * boots each requested path into a process-wide table. Tests get a path first, then pass it to
 * Booted and copy the machine it points to.
 */
#include "spectrum/test_roms.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

#include "test_support/zx_run.h"

namespace spectrum::testing {

namespace {

// The error_code overload keeps a failed lookup from throwing; it counts as no file.
bool IsFile(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

// The "rom: PATH" line that zx-run --where prints.
std::optional<std::string> ZxRunRom() {
  const auto zx_run = test_support::FindZxRun();
  if (!zx_run) return std::nullopt;
  const std::string command = "'" + *zx_run + "' --where 2>/dev/null";
  FILE* output = popen(command.c_str(), "r");
  if (output == nullptr) return std::nullopt;
  std::optional<std::string> rom;
  char line[4096];
  while (std::fgets(line, sizeof line, output) != nullptr) {
    std::string text(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    // The prefix is five characters, so "rom: /a/b" yields "/a/b"; a later match replaces an
    // earlier one.
    if (text.rfind("rom: ", 0) == 0 && IsFile(text.substr(5))) rom = text.substr(5);
  }
  pclose(output);
  return rom;
}

}  // namespace

std::optional<std::string> OriginalRomPath() {
  // The static runs the search once, remembering even an empty outcome.
  static const std::optional<std::string> path = []() -> std::optional<std::string> {
    if (IsFile(kOriginalRomPath)) return std::string(kOriginalRomPath);
    return ZxRunRom();
  }();
  return path;
}

std::optional<std::string> OpenSeRomPath() {
  if (IsFile(kOpenSeRomPath)) return std::string(kOpenSeRomPath);
  return std::nullopt;
}

std::optional<std::string> RomPath(const std::string& which) {
  return which == "original" ? OriginalRomPath() : OpenSeRomPath();
}

const Spectrum* Booted(const std::string& path) {
  static std::mutex mutex;
  static std::map<std::string, std::unique_ptr<Spectrum>> booted;
  const std::lock_guard lock(mutex);
  // A new path starts as null and stays so if booting fails, without another try. The lock is held
  // during the boot, so concurrent callers wait for it.
  auto [at, added] = booted.try_emplace(path);
  if (added) at->second = Spectrum::Boot(path).spectrum;
  return at->second.get();
}

}  // namespace spectrum::testing
