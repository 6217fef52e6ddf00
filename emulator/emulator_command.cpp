#include "emulator/emulator_command.h"

#include <unistd.h>

#include <sys/stat.h>

#include "texts/catalogue.h"

namespace emulator {

namespace {

bool Executable(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
         ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

ParsedCommand ParseCommand(std::string_view setting, const std::string& tape) {
  std::vector<std::string> words;
  std::string word;
  bool in_word = false, has_tape = false;
  for (std::size_t i = 0; i < setting.size(); ++i) {
    const char c = setting[i];
    if (c == ' ' || c == '\t') {
      if (in_word) words.push_back(std::move(word));
      word.clear();
      in_word = false;
      continue;
    }
    in_word = true;
    if (c == '\'' || c == '"') {
      const std::size_t end = setting.find(c, i + 1);
      std::size_t j = i + 1;
      for (; j < setting.size() && setting[j] != c; ++j) {
        if (c == '"' && setting[j] == '\\' && j + 1 < setting.size() &&
            (setting[j + 1] == '"' || setting[j + 1] == '\\')) {
          ++j;
        }
        word += setting[j];
      }
      if (end == std::string_view::npos || j >= setting.size()) {
        return {std::nullopt, texts::Tr("La orden del emulador tiene unas comillas sin cerrar")};
      }
      i = j;
    } else if (c == '\\' && i + 1 < setting.size()) {
      word += setting[++i];
    } else if (c == '%' && i + 1 < setting.size() && setting[i + 1] == 'f') {
      word += tape;
      has_tape = true;
      ++i;
    } else if (c == '%' && i + 1 < setting.size() && setting[i + 1] == '%') {
      word += '%';
      ++i;
    } else {
      word += c;
    }
  }
  if (in_word) words.push_back(std::move(word));
  if (words.empty() || words.front().empty()) {
    return {std::nullopt, texts::Tr("No hay orden para el emulador")};
  }
  if (!has_tape) words.push_back(tape);
  Command command{words.front(), {words.begin() + 1, words.end()}};
  return {std::move(command), {}};
}

std::optional<std::string> FindProgram(const std::string& program,
                                       const std::string& path_variable) {
  if (program.empty()) return std::nullopt;
  if (program.find('/') != std::string::npos) {
    return Executable(program) ? std::optional<std::string>(program) : std::nullopt;
  }
  std::size_t start = 0;
  while (start <= path_variable.size()) {
    const std::size_t end = std::min(path_variable.find(':', start), path_variable.size());
    const std::string folder = path_variable.substr(start, end - start);
    // An empty entry is the current folder, as for the shell.
    const std::string path = (folder.empty() ? "." : folder) + "/" + program;
    if (Executable(path)) return path;
    start = end + 1;
  }
  return std::nullopt;
}

}  // namespace emulator
