#include "output/listing_file.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace output {

namespace fs = std::filesystem;

std::string TrimBlanks(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  // Text of blanks alone ends here, so below a last non-blank is sure to be found.
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

namespace {

bool EndsWithAsc(const std::string& path) {
  if (path.size() < 4) return false;
  std::string end = path.substr(path.size() - 4);
  for (char& c : end) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return end == ".asc";
}

// The length of the UTF-8 sequence that starts with `lead`; 0 when no
// sequence starts so.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // C0 and C1 are left out because they could only start overlong forms.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// A new file of its own in the folder of `path` ("x" mode: never one that
// exists). A short name of its own, so that a long file name still fits.
File CreateTemporary(const std::string& path, std::string& temporary) {
  const fs::path folder = fs::path(path).parent_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = (folder / (".plumio-save-" + std::to_string(attempt) + ".tmp")).string();
    if (std::FILE* file = std::fopen(temporary.c_str(), "wbx")) return File(file);
  }
  return nullptr;
}

// An existing file that cannot be opened for writing must not be replaced
// behind its owner's back; opening it to append changes nothing in it.
bool ExistingFileWritable(const std::string& path) {
  std::error_code error;
  if (!fs::exists(path, error)) return true;
  return File(std::fopen(path.c_str(), "ab")) != nullptr;
}

bool WriteAndClose(File file, const std::string& bytes) {
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
  const bool flushed = std::fflush(file.get()) == 0;
  return std::fclose(file.release()) == 0 && written && flushed;
}

}  // namespace

std::string ListingFilePath(const std::string& folder, const std::string& typed_name) {
  const std::string name = TrimBlanks(typed_name);
  if (name.empty()) return "";
  std::string path = folder;
  if (path.empty() || path.back() != fs::path::preferred_separator) {
    path += fs::path::preferred_separator;
  }
  path = TrimBlanks(path + name);
  if (!EndsWithAsc(path)) path += ".asc";
  return path;
}

std::string TapePath(const std::string& listing_path) {
  return listing_path.substr(0, listing_path.size() - 4) + ".tap";
}

std::string ToLatin1(const std::string& utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    std::size_t length = SequenceLength(lead);
    if (length == 0 || i + length > utf8.size()) length = 0;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(utf8[i + k]) & 0xC0) != 0x80) length = 0;
    }
    if (length == 1) {
      out += static_cast<char>(lead);
    } else if (length == 2 && lead <= 0xC3) {
      // For "ñ", the bytes C3 B1 give (3 << 6) | 0x31 = 0xF1; a lead of at most C3 keeps the code
      // within 0xFF.
      const unsigned code =
          ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
      out += static_cast<char>(code);
    } else {
      out += '?';
    }
    // A broken sequence moves on by one byte, so its next byte is tried as a lead: E2 82 alone
    // gives two marks, a whole "€" gives one.
    i += length == 0 ? 1 : length;
  }
  return out;
}

std::string ListingFileBytes(const std::string& listing) {
  return ToLatin1(listing) + "\r\n";
}

bool WriteWholeFile(const std::string& path, const std::string& bytes) {
  if (!ExistingFileWritable(path)) return false;
  std::string temporary;
  File file = CreateTemporary(path, temporary);
  if (!file) return false;
  std::error_code error;
  if (WriteAndClose(std::move(file), bytes)) {
    // The new file keeps the permissions the old one had.
    const fs::file_status old = fs::status(path, error);
    if (!error && fs::is_regular_file(old)) fs::permissions(temporary, old.permissions(), error);
    fs::rename(temporary, path, error);
    if (!error) return true;
  }
  fs::remove(temporary, error);
  return false;
}

}  // namespace output
