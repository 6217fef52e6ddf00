#include "spectrum/screen_text.h"

#include <algorithm>
#include <array>

#include "spectrum/display.h"

namespace spectrum {

namespace {

constexpr std::uint16_t kChars = 23606;  // CHARS: the character set, less 256
constexpr std::uint16_t kDfSz = 23659;   // DF_SZ: the lower screen's rows
constexpr int kRows = 24;
constexpr int kColumns = 32;

}  // namespace

std::string ScreenRow(const Machine& machine, int row) {
  const auto memory = machine.Memory();
  const std::uint16_t chars = machine.PeekWord(kChars);
  std::string text;
  for (int column = 0; column < kColumns; ++column) {
    std::array<std::uint8_t, 8> cell{};
    for (int line = 0; line < 8; ++line) {
      cell[static_cast<std::size_t>(line)] =
          memory[kRomBytes + static_cast<std::size_t>(BitmapOffset(column * 8, row * 8 + line))];
    }
    char shown = '?';
    for (int code = 32; code < 128; ++code) {
      bool same = true;
      for (int line = 0; line < 8 && same; ++line) {
        const auto address = static_cast<std::uint16_t>(chars + code * 8 + line);
        same = memory[address] == cell[static_cast<std::size_t>(line)];
      }
      if (same) {
        shown = static_cast<char>(code);
        break;
      }
    }
    text += shown;
  }
  return text;
}

std::string LowerScreenText(const Machine& machine) {
  const int rows = std::clamp<int>(machine.Peek(kDfSz), 1, kRows);
  std::string text;
  for (int row = kRows - rows; row < kRows; ++row) text += ScreenRow(machine, row);
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  return SpectrumToUtf8(text);
}

std::string SpectrumToUtf8(std::string_view text) {
  std::string utf8;
  for (const char c : text) {
    switch (c) {
      case 94:
        utf8 += "\u2191";
        break;
      case 96:
        utf8 += "\u00A3";
        break;
      case 127:
        utf8 += "\u00A9";
        break;
      default:
        utf8 += c;
    }
  }
  return utf8;
}

}  // namespace spectrum
