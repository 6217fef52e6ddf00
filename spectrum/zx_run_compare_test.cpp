// The embedded Spectrum against zx-run's emulator (Fuse), both on the
// original ROM: the same pixels, the same colour in every pixel (BRIGHT
// paper, the attribute clash) in the whole display, the lower screen's
// report included, and the same report.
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
#include "spectrum/screenshot_match.h"
#include "spectrum/test_roms.h"
#include "test_support/zx_run.h"
#include "test_support/zx_screenshot.h"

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

bool IsSet(const RunResult& result, int x, int y) {
  return (result.display[BitmapOffset(x & ~7, y)] & (0x80 >> (x & 7))) != 0;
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
  // The emulator may fail to come up on a busy machine: it is given three
  // tries.
  std::string report;
  std::optional<std::vector<bool>> pbm;
  std::optional<std::vector<test_support::SpectrumColour>> screenshot;
  for (int attempt = 0; attempt < 3 && !(pbm && screenshot); ++attempt) {
    report = Output("'" + *zx_run + "' --pbm " + Quoted(folder / "pixels.pbm") +
                    " --paper 6 --bright 1 --png " + Quoted(folder / "screen.png") + " " +
                    Quoted(folder / "prog.asc"));
    pbm = PbmPixels(Slurp(folder / "pixels.pbm"), 256, 176);
    screenshot = test_support::ReadScreenshot((folder / "screen.png").string());
  }
  fs::remove_all(folder);
  ASSERT_TRUE(pbm && screenshot) << report;

  EXPECT_EQ(ours.result->report.Text(), report);
  const ui::Image picture = DisplayImage(ours.result->display);
  const testing::ScreenshotMismatch mismatch = testing::CompareWithScreenshot(picture, *screenshot);
  EXPECT_TRUE(mismatch.Empty()) << mismatch.Describe();
  int pixels_differing = 0, clashed = 0;
  for (int y = 0; y < 176; ++y) {
    for (int x = 0; x < 256; ++x) {
      if (IsSet(*ours.result, x, y) != (*pbm)[static_cast<std::size_t>(y) * 256 + x]) {
        ++pixels_differing;
      }
      if (IsSet(first_line, x, y) && picture.At(x, y) == testing::EditorColour({2, 1})) ++clashed;
    }
  }
  EXPECT_EQ(pixels_differing, 0);
  // The paper is bright yellow, and the second line's INK 2 turns some of
  // the first line's pixels red.
  EXPECT_EQ(picture.At(250, 5), testing::EditorColour({6, 1}));
  EXPECT_GT(clashed, 0);
}

// zx-run reads the lower screen by the ROM's characters 32-127, joining its
// two rows with a space: the Spectrum's own up arrow, pound and copyright
// come back as ASCII's ^, ` and DEL. Spaces are left out of both texts.
std::string AsZxRunReads(const std::string& text) {
  std::string read;
  for (std::size_t i = 0; i < text.size(); ++i) {
    for (const auto& [utf8, ascii] :
         {std::pair<std::string_view, char>{"\u2191", '^'}, {"\u00A3", '`'}, {"\u00A9", '\x7f'}}) {
      if (text.compare(i, utf8.size(), utf8) == 0) {
        read += ascii;
        i += utf8.size();
      }
    }
    if (i < text.size() && text[i] != ' ') read += text[i];
  }
  return read;
}

// A program can put any code into ERR_NR; for one beyond R the ROM prints
// a token or character and whatever bytes follow its messages, and the
// report reads as the Spectrum shows it.
TEST(AgainstZxRun, ReportsWithCodesBeyondRReadAsTheSpectrumPrintsThem) {
  const auto zx_run = test_support::FindZxRun();
  if (!zx_run) GTEST_SKIP() << "zx-run is not here";
  const auto rom = testing::OriginalRomPath();
  if (!rom) GTEST_SKIP() << "no original ROM here";
  const fs::path folder =
      fs::temp_directory_path() / ("plumio-zx-codes-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  for (const std::string listing :
       {"10 POKE 23609,128: POKE 23610,128", "10 POKE 23610,28", "10 POKE 23610,127"}) {
    Spectrum spectrum = *testing::Booted(*rom);
    const ListingRun ours = RunListing(spectrum, listing);
    ASSERT_TRUE(ours.result);
    std::ofstream(folder / "codes.asc", std::ios::binary) << listing << "\r\n";
    std::string report;
    for (int attempt = 0; attempt < 3 && report.find(", 10:") == std::string::npos; ++attempt) {
      report = Output("'" + *zx_run + "' " + Quoted(folder / "codes.asc"));
    }
    EXPECT_EQ(AsZxRunReads(ours.result->report.Text()), AsZxRunReads(report)) << listing;
    EXPECT_EQ(ours.result->report.Text().find("Unknown"), std::string::npos);
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace spectrum
