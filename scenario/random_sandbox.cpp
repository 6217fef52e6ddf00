#include "scenario/random_sandbox.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace scenario::random {

namespace fs = std::filesystem;

namespace {

void WriteFile(const fs::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

// Lets the removal into every folder again.
void MakeWritable(const fs::path& root) {
  std::error_code error;
  fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, error);
  for (fs::recursive_directory_iterator
           it(root, fs::directory_options::skip_permission_denied, error),
       end;
       !error && it != end; it.increment(error)) {
    std::error_code ignored;
    if (it->is_directory(ignored) && !it->is_symlink(ignored)) {
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
  }
}

}  // namespace

Sandbox::Sandbox() : previous_(fs::current_path()) {
  std::string pattern = (fs::temp_directory_path() / "random_actions-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot make a temporary folder from " + pattern);
  }
  root_ = fs::canonical(pattern);
  MakeLayout();
  fs::current_path(root_);
  // The temporary files the editor makes (the emulator's tapes) stay in the
  // session's own temporary folder.
  std::string temporary = (fs::temp_directory_path() / "random_actions-tmp-XXXXXX").string();
  if (mkdtemp(temporary.data()) == nullptr) {
    throw std::runtime_error("cannot make a temporary folder from " + temporary);
  }
  temporary_ = fs::canonical(temporary);
  if (const char* tmpdir = std::getenv("TMPDIR")) previous_tmpdir_ = tmpdir;
  ::setenv("TMPDIR", temporary_.c_str(), 1);
}

Sandbox::~Sandbox() {
  for (const int fd : held_pipes_) close(fd);
  std::error_code error;
  fs::current_path(previous_, error);
  if (previous_tmpdir_) {
    ::setenv("TMPDIR", previous_tmpdir_->c_str(), 1);
  } else {
    ::unsetenv("TMPDIR");
  }
  MakeWritable(root_);
  fs::remove_all(root_, error);
  fs::remove_all(temporary_, error);
}

std::vector<std::string> Sandbox::RomFiles() {
  return {"arranque/tuberia.rom", "arranque/abierta.rom", "arranque/cero.rom",
          "arranque/carpeta.rom", "arranque/corta.rom",   "arranque/enorme.rom",
          "arranque/bucle.rom",   "arranque/falta.rom",   "arranque/cerrada.rom"};
}

std::vector<std::string> Sandbox::StartListings() {
  return {"",
          "viejo.asc",
          "arranque/tuberia.asc",
          "arranque/abierta.asc",
          "arranque/cero.asc",
          "arranque/enorme.asc",
          "arranque/bucle.asc"};
}

void Sandbox::MakeLayout() {
  for (const char* folder : {"C:", "D:/sub", "D:/\u00F1 carpeta", "D:/solo lectura", "programa"}) {
    fs::create_directories(root_ / folder);
  }
  WriteFile(root_ / "viejo.asc", "\r\n10 PLOT 1,1\r\n");
  WriteFile(root_ / "cinta.tap", std::string("\x13\x00\x00", 3));
  WriteFile(root_ / "plantilla.bmp", "256x176");
  WriteFile(root_ / "notas.txt", "notas");
  WriteFile(root_ / "C:/dibujo.asc", "\r\n10 CIRCLE 128,88,40\r\n");
  WriteFile(root_ / "C:/foto.JPG", "300x200");
  WriteFile(root_ / "C:/roto.gif", "not a picture");
  WriteFile(root_ / "D:/sub/punto.gif", "1x1");
  WriteFile(root_ / "D:/sub/otro.ASC", "");
  WriteFile(root_ / "D:/\u00F1 carpeta/a\u00F1o.asc", "\r\n10 BORDER 1\r\n");
  WriteFile(root_ / "D:/solo lectura/fijo.asc", "\r\n10 CLS\r\n");
  fs::permissions(root_ / "D:/solo lectura", fs::perms::owner_read | fs::perms::owner_exec);

  const fs::path start = root_ / "arranque";
  fs::create_directories(start / "carpeta.rom");
  for (const char* pipe : {"tuberia.rom", "abierta.rom", "tuberia.asc", "abierta.asc"}) {
    if (mkfifo((start / pipe).c_str(), 0666) != 0) {
      throw std::runtime_error("cannot make the named pipe " + (start / pipe).string());
    }
  }
  // A writer holds these open (opened without waiting, as one that reads
  // and writes): reading them would wait for as long as it does.
  for (const char* pipe : {"abierta.rom", "abierta.asc"}) {
    const int fd = open((start / pipe).c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw std::runtime_error("cannot hold " + (start / pipe).string() + " open");
    held_pipes_.push_back(fd);
  }
  fs::create_symlink("/dev/zero", start / "cero.rom");
  fs::create_symlink("/dev/zero", start / "cero.asc");
  fs::create_symlink("bucle.rom", start / "bucle.rom");
  fs::create_symlink("bucle.asc", start / "bucle.asc");
  WriteFile(start / "corta.rom", std::string(10, '\0'));
  WriteFile(start / "enorme.rom", "");
  fs::resize_file(start / "enorme.rom", std::uintmax_t{1} << 30);
  WriteFile(start / "enorme.asc", "\r\n10 PLOT 1,1\r\n");
  fs::resize_file(start / "enorme.asc", std::uintmax_t{50} << 20);
  // Unreadable but to root, for whom it is too short.
  WriteFile(start / "cerrada.rom", "x");
  fs::permissions(start / "cerrada.rom", fs::perms::none);
}

bool Sandbox::Holds(const std::string& path) const {
  std::error_code error;
  const fs::path full = fs::weakly_canonical(root_ / path, error);
  if (error) return false;
  const auto under = [&full](const fs::path& folder) {
    return std::mismatch(folder.begin(), folder.end(), full.begin(), full.end()).first ==
           folder.end();
  };
  return under(root_) || under(temporary_);
}

}  // namespace scenario::random
