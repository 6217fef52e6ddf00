// libFuzzer target: any bytes as a listing, through the converter in the
// process and through the lintap.dll command on real files, and as a named
// pipe that a writer holds open. Each input must
// end in a sound tape (exit status 0) or a message and no tape (exit status
// 1, an older tape left as it was); anything else aborts, so that libFuzzer
// keeps the input.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

#include "converter/command.h"
#include "converter/tests/tape_check.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kOlderTape = "an older tape";

[[noreturn]] void Fault(const std::string& what) {
  std::fprintf(stderr, "lintap_fuzz: %s\n", what.c_str());
  std::abort();
}

void Expect(bool holds, const std::string& what) {
  if (!holds) Fault(what);
}

// TMPDIR when it is set, else memory where there is a file system in it:
// replacing a file on a disk may wait for the disk, at every input.
fs::path TemporaryFolder() {
  std::error_code error;
  if (std::getenv("TMPDIR") == nullptr && fs::is_directory("/dev/shm", error) &&
      access("/dev/shm", W_OK) == 0) {
    return "/dev/shm";
  }
  return fs::temp_directory_path();
}

// A folder of its own for the files of every input, removed at the end.
class Folder {
 public:
  Folder() {
    std::string pattern = (TemporaryFolder() / "lintap_fuzz_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) Fault("cannot make " + pattern);
    path_ = pattern;
  }
  ~Folder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  std::string File(std::string_view name) const { return (path_ / name).string(); }
  std::size_t Entries() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(path_), {}));
  }

 private:
  fs::path path_;
};

void Write(const std::string& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!file.flush()) Fault("cannot write " + path);
}

std::string Read(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::size_t TextLines(std::string_view text) {
  std::size_t lines = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
      ++lines;
    }
  }
  return lines + (text.empty() || text.back() == '\n' || text.back() == '\r' ? 0 : 1);
}

// The converter in the process: a sound tape, or a problem and no tape.
converter::Conversion CheckConversion(std::string_view listing) {
  const converter::Conversion conversion = converter::ConvertListing(listing, "fuzz      ");
  if (conversion.problem.message.empty()) {
    const converter::testing::TapeContents tape = converter::testing::CheckTape(conversion.tape);
    Expect(tape.problem.empty(), "unsound tape: " + tape.problem);
    Expect(tape.name == "fuzz      ", "the tape has another name");
  } else {
    Expect(conversion.tape.empty(), "a tape beside a problem");
    Expect(conversion.problem.text_line <= TextLines(listing),
           "the problem names a line the listing does not have");
  }
  return conversion;
}

// The command on files: an older tape is there for inputs of odd length, so
// that both a new tape and one that must stay as it was are tried.
void CheckCommand(std::string_view listing, const converter::Conversion& conversion) {
  static const Folder folder;
  const std::string listing_path = folder.File("fuzz.asc"), tape_path = folder.File("fuzz.tap");
  Write(listing_path, listing);
  const bool older = listing.size() % 2 == 1;
  std::remove(tape_path.c_str());
  if (older) Write(tape_path, kOlderTape);

  std::ostringstream out, err;
  const int status = converter::RunLintap({listing_path, tape_path}, out, err);
  Expect(out.str().empty(), "the command printed on standard output");
  if (status == 0) {
    Expect(conversion.problem.message.empty(), "exit status 0 for a listing with a problem");
    Expect(err.str().empty(), "a message with exit status 0");
    Expect(Read(tape_path) == conversion.tape, "the tape file is not the converted tape");
  } else {
    Expect(status == 1, "exit status " + std::to_string(status));
    Expect(!conversion.problem.message.empty(), "exit status 1 for a listing that converts");
    Expect(err.str().size() > 1 && err.str().back() == '\n', "no message with exit status 1");
    Expect(older ? Read(tape_path) == kOlderTape : !fs::exists(tape_path),
           "a failed conversion touched the tape file");
  }
  Expect(folder.Entries() == (older || status == 0 ? 2u : 1u), "a file left behind");
}

// The listing as a named pipe that a writer holds open, the input's bytes
// in it (as many as it takes): refused at once, unread, with exit status 1,
// and an older tape left as it was. Reading it would wait for the writer.
void CheckPipe(std::string_view listing) {
  static const Folder folder;
  static const std::string pipe_path = folder.File("pipe.asc");
  static const int writer = [] {
    if (mkfifo(pipe_path.c_str(), 0666) != 0) Fault("cannot make " + pipe_path);
    const int fd = open(pipe_path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) Fault("cannot hold " + pipe_path + " open");
    return fd;
  }();
  const std::string tape_path = folder.File("pipe.tap");
  Write(tape_path, kOlderTape);
  if (!listing.empty() && write(writer, listing.data(), listing.size()) < 0 && errno != EAGAIN) {
    Fault("cannot write into " + pipe_path);
  }
  std::ostringstream out, err;
  const int status = converter::RunLintap({pipe_path, tape_path}, out, err);
  Expect(status == 1, "exit status " + std::to_string(status) + " for a named pipe");
  Expect(err.str() ==
             "lintap.dll: cannot read " + pipe_path + ": it is a named pipe, not a plain file\n",
         "the message for a named pipe: " + err.str());
  Expect(Read(tape_path) == kOlderTape, "a named pipe's conversion touched the tape file");
  // Emptied again, so that the next input finds room in it.
  char drain[4096];
  while (read(writer, drain, sizeof drain) > 0) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view listing(reinterpret_cast<const char*>(data), size);
  CheckCommand(listing, CheckConversion(listing));
  CheckPipe(listing);
  return 0;
}
