#include "files/listing_file.h"

#include <filesystem>
#include <string_view>

#include "converter/files.h"
#include "converter/tape_image.h"

namespace output {

namespace fs = std::filesystem;

std::string TrimBlanks(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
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
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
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

std::string TapeNameFor(const std::string& listing_path) {
  return listing_path.empty() ? std::string() : converter::TapeName(TapePath(listing_path));
}

std::string ScreenPath(const std::string& listing_path) {
  return listing_path.substr(0, listing_path.size() - 4) + ".scr";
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
      const unsigned code =
          ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
      out += static_cast<char>(code);
    } else {
      out += '?';
    }
    i += length == 0 ? 1 : length;
  }
  return out;
}

std::string ListingFileBytes(const std::string& listing) {
  std::string_view lines = listing;
  if (lines.starts_with("\r\n")) {
    lines.remove_prefix(2);
  } else if (lines.starts_with('\r') || lines.starts_with('\n')) {
    lines.remove_prefix(1);
  }
  if (lines.empty()) return "";  // no lines, so no line end either
  return ToLatin1(std::string(lines)) + "\r\n";
}

bool WriteWholeFile(const std::string& path, const std::string& bytes,
                    converter::WriteResult* result) {
  converter::WriteResult written = converter::WriteFileWhole(path, bytes);
  const bool ok = written.Written();
  if (result != nullptr) *result = std::move(written);
  return ok;
}

}  // namespace output
