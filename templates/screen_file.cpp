#include "templates/screen_file.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <span>
#include <system_error>

#include "model/canvas.h"
#include "spectrum/display.h"

namespace templates {

bool IsScreenFileName(const std::string& path) {
  constexpr std::string_view kEnding = ".scr";
  if (path.size() < kEnding.size()) return false;
  return std::equal(
      kEnding.begin(), kEnding.end(), path.end() - kEnding.size(),
      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

std::optional<ui::Image> ScreenFilePicture(std::string_view bytes) {
  if (bytes.size() != spectrum::kDisplayBytes) return std::nullopt;
  const std::span<const std::uint8_t, spectrum::kDisplayBytes> display(
      reinterpret_cast<const std::uint8_t*>(bytes.data()), spectrum::kDisplayBytes);
  ui::Image whole = spectrum::DisplayImage(display);
  whole.height = model::Canvas::kHeight;
  whole.pixels.resize(static_cast<std::size_t>(whole.width) * whole.height);
  return whole;
}

namespace {

// The file's bytes, one more than a display file at most: enough to tell
// that a larger file is none. Nothing when it is no regular file or cannot
// be read.
std::optional<std::string> ReadScreenFileBytes(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes(spectrum::kDisplayBytes + 1, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (in.bad()) return std::nullopt;
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

}  // namespace

std::optional<ui::Image> LoadTemplatePicture(ui::Platform& platform, const std::string& path) {
  if (!IsScreenFileName(path)) return platform.LoadPicture(path);
  const std::optional<std::string> bytes = ReadScreenFileBytes(path);
  if (!bytes) return std::nullopt;
  return ScreenFilePicture(*bytes);
}

}  // namespace templates
