// The embedded Spectrum against zx-run's emulator (Fuse), both on the
// original ROM: the same pixels, the same colour in every pixel (BRIGHT
// paper, the attribute clash), the same report.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "spectrum/display.h"
#include "spectrum/listing_run.h"
#include "spectrum/test_roms.h"
#include "test_support/zx_run.h"

namespace spectrum {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFirstLine =
    "10 REM lineas y circulo\r\n20 BORDER 1: PAPER 6: INK 0: BRIGHT 1: CLS\r\n"
    "30 PLOT 10,20: DRAW 200,90\r\n";
constexpr const char* kRest = "40 INK 2: PLOT 10,40: DRAW 200,60\r\n50 INK 3: CIRCLE 128,88,50\r\n";

std::string Quoted(const fs::path& path) {
  return "'" + path.string() + "'";
}

// What a command printed, with its last line end dropped.
std::string Output(const std::string& command) {
  std::string text;
  if (FILE* pipe = popen((command + " 2>&1").c_str(), "r")) {
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) text += buffer;
    pclose(pipe);
  }
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A binary PPM's pixels, 3 bytes each; nothing unless it is `width` x `height`.
std::optional<std::string> PpmPixels(const std::string& ppm, int width, int height) {
  std::istringstream in(ppm);
  std::string magic;
  int w = 0, h = 0, max = 0;
  in >> magic >> w >> h >> max;
  in.get();
  if (magic != "P6" || w != width || h != height || max != 255) return std::nullopt;
  std::string pixels(static_cast<std::size_t>(width) * height * 3, '\0');
  if (!in.read(pixels.data(), static_cast<std::streamsize>(pixels.size()))) return std::nullopt;
  return pixels;
}

// The pixels of a plain PBM (P1), row by row.
std::optional<std::vector<bool>> PbmPixels(const std::string& pbm, int width, int height) {
  std::istringstream in(pbm);
  std::string magic;
  int w = 0, h = 0;
  in >> magic >> w >> h;
  if (magic != "P1" || w != width || h != height) return std::nullopt;
  std::vector<bool> pixels;
  for (char c; pixels.size() < static_cast<std::size_t>(width) * height && in.get(c);) {
    if (c == '0' || c == '1') pixels.push_back(c == '1');
  }
  if (pixels.size() != static_cast<std::size_t>(width) * height) return std::nullopt;
  return pixels;
}

struct Colour {
  int colour = 0;  // 0-7
  int bright = 0;
  friend bool operator==(Colour, Colour) = default;
};

// A screenshot pixel's Spectrum colour: Fuse shows normal colours at about
// 0xC0 and bright ones at about 0xFF.
Colour ScreenshotColour(const std::string& pixels, std::size_t index) {
  int level[3];
  for (int i = 0; i < 3; ++i) {
    const int value = static_cast<std::uint8_t>(pixels[index * 3 + i]);
    level[i] = value < 96 ? 0 : (value < 224 ? 1 : 2);
  }
  const int colour = (level[0] ? 2 : 0) | (level[1] ? 4 : 0) | (level[2] ? 1 : 0);
  const bool bright = colour != 0 && (level[0] == 2 || level[1] == 2 || level[2] == 2);
  return {colour, bright ? 1 : 0};
}

bool IsSet(const RunResult& result, int x, int y) {
  return (result.display[BitmapOffset(x & ~7, y)] & (0x80 >> (x & 7))) != 0;
}

// A display pixel's colour by its cell's attribute (bright black is black).
Colour DisplayColour(const RunResult& result, int x, int y) {
  const std::uint8_t attribute = result.display[6144 + (y / 8) * 32 + x / 8];
  const int colour = IsSet(result, x, y) ? attribute & 7 : (attribute >> 3) & 7;
  return {colour, colour != 0 ? (attribute >> 6) & 1 : 0};
}

TEST(AgainstZxRun, TheSamePixelsColoursAndReport) {
  const auto zx_run = test_support::FindZxRun();
  if (!zx_run) GTEST_SKIP() << "zx-run is not here";
  const auto rom = testing::OriginalRomPath();
  if (!rom) GTEST_SKIP() << "no original ROM here";
  Spectrum spectrum = *testing::Booted(*rom);
  const std::string listing = std::string(kFirstLine) + kRest;
  const ListingRun ours = RunListing(spectrum, listing);
  ASSERT_TRUE(ours.result);
  const RunResult first_line = *RunListing(spectrum, kFirstLine).result;

  const fs::path folder = fs::temp_directory_path() / ("plumio-zx-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  std::ofstream(folder / "prog.asc", std::ios::binary) << listing;
  const std::string report = Output("'" + *zx_run + "' --pbm " + Quoted(folder / "pixels.pbm") +
                                    " --paper 6 --bright 1 --png " + Quoted(folder / "screen.png") +
                                    " " + Quoted(folder / "prog.asc"));
  Output("convert " + Quoted(folder / "screen.png") + " " + Quoted(folder / "screen.ppm"));
  const auto pbm = PbmPixels(Slurp(folder / "pixels.pbm"), 256, 176);
  const auto screenshot = PpmPixels(Slurp(folder / "screen.ppm"), 256, 192);
  fs::remove_all(folder);
  ASSERT_TRUE(pbm && screenshot) << report;

  EXPECT_EQ(ours.result->report.Text(), report);
  int pixels_differing = 0, colours_differing = 0, clashed = 0;
  for (int y = 0; y < 176; ++y) {
    for (int x = 0; x < 256; ++x) {
      const std::size_t index = static_cast<std::size_t>(y) * 256 + x;
      if (IsSet(*ours.result, x, y) != (*pbm)[index]) ++pixels_differing;
      const Colour colour = DisplayColour(*ours.result, x, y);
      if (colour != ScreenshotColour(*screenshot, index)) ++colours_differing;
      if (IsSet(first_line, x, y) && colour == Colour{2, 1}) ++clashed;
    }
  }
  EXPECT_EQ(pixels_differing, 0);
  EXPECT_EQ(colours_differing, 0);
  // The paper is bright yellow, and the second line's INK 2 turns some of
  // the first line's pixels red.
  EXPECT_EQ(DisplayColour(*ours.result, 250, 5), (Colour{6, 1}));
  EXPECT_GT(clashed, 0);
}

}  // namespace
}  // namespace spectrum
