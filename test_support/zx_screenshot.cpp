/*
 * Turns a PNG into Spectrum colours by way of an external converter. AsPpm spawns it with its
 * standard output on a pipe and collects the bytes; ReadScreenshot checks the PPM header and
 * passes each pixel's three bytes to ScreenshotColour. A failed conversion comes back as empty
 * text, which then fails the header check.
 */
#include "test_support/zx_screenshot.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

extern char** environ;

namespace test_support {

namespace {

// What `convert PNG ppm:-` writes: the picture as a binary PPM; empty when
// it did not run or failed.
std::string AsPpm(const std::string& png) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[1]);
  std::string input = png, depth = "-depth", eight = "8", output = "ppm:-", program = "convert";
  char* argv[] = {program.data(), input.data(), depth.data(), eight.data(), output.data(), nullptr};
  pid_t child = 0;
  const bool started = posix_spawnp(&child, "convert", &actions, nullptr, argv, environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  // The parent's write end has to go before the loop, or read would never report end of file.
  close(pipe_ends[1]);
  std::string ppm;
  char buffer[65536];
  for (ssize_t got; started && (got = read(pipe_ends[0], buffer, sizeof buffer)) > 0;) {
    ppm.append(buffer, static_cast<std::size_t>(got));
  }
  close(pipe_ends[0]);
  int status = 0;
  if (!started || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    return {};
  }
  return ppm;
}

}  // namespace

SpectrumColour ScreenshotColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  // Splits a channel into off, normal and bright: 0xC0 (192) gives 1 and 0xFF (255) gives 2.
  const auto level = [](std::uint8_t value) { return value < 96 ? 0 : (value < 224 ? 1 : 2); };
  const int r = level(red), g = level(green), b = level(blue);
  // Blue is bit 0, red bit 1 and green bit 2: (0, 192, 192) gives 4 | 1 = 5, not bright, and (255,
  // 255, 0) gives 6, bright.
  const int colour = (r != 0 ? 2 : 0) | (g != 0 ? 4 : 0) | (b != 0 ? 1 : 0);
  const bool bright = colour != 0 && (r == 2 || g == 2 || b == 2);
  return {colour, bright ? 1 : 0};
}

std::optional<std::vector<SpectrumColour>> ReadScreenshot(const std::string& png) {
  std::istringstream in(AsPpm(png));
  std::string magic;
  int width = 0, height = 0, maximum = 0;
  in >> magic >> width >> height >> maximum;
  // Exactly one whitespace byte ends the header; skipping more could swallow pixel bytes that look
  // like whitespace.
  in.get();
  if (magic != "P6" || width != kScreenshotWidth || height != kScreenshotHeight || maximum != 255) {
    return std::nullopt;
  }
  std::vector<SpectrumColour> colours;
  colours.reserve(static_cast<std::size_t>(width) * height);
  for (int i = 0; i < width * height; ++i) {
    char rgb[3];
    if (!in.read(rgb, 3)) return std::nullopt;
    colours.push_back(ScreenshotColour(static_cast<std::uint8_t>(rgb[0]),
                                       static_cast<std::uint8_t>(rgb[1]),
                                       static_cast<std::uint8_t>(rgb[2])));
  }
  return colours;
}

}  // namespace test_support
