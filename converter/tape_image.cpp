#include "converter/tape_image.h"

namespace converter {

namespace {

constexpr std::size_t kNameLength = 10;
constexpr std::uint8_t kHeaderFlag = 0x00;
constexpr std::uint8_t kDataFlag = 0xFF;
constexpr std::uint8_t kProgramType = 0;
// An autostart line of 32768 or more means none.
constexpr std::uint16_t kNoAutostart = 0x8000;

void AppendWord(std::string& out, std::size_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

// Length, flag, bytes, and the XOR of flag and bytes.
void AppendBlock(std::string& out, std::uint8_t flag, std::string_view bytes) {
  AppendWord(out, bytes.size() + 2);
  out += static_cast<char>(flag);
  out += bytes;
  std::uint8_t checksum = flag;
  for (char b : bytes) checksum ^= static_cast<std::uint8_t>(b);
  out += static_cast<char>(checksum);
}

}  // namespace

std::string TapeName(std::string_view tape_path) {
  std::string_view name = tape_path.substr(tape_path.find_last_of('/') + 1);
  if (const std::size_t dot = name.find_last_of('.'); dot != std::string_view::npos && dot > 0) {
    name = name.substr(0, dot);
  }
  std::string padded(kNameLength, ' ');
  for (std::size_t i = 0; i < name.size() && i < kNameLength; ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    padded[i] = c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?';
  }
  return padded;
}

std::string TapeImage(std::string_view name, std::string_view program,
                      std::uint16_t autostart_line) {
  std::string header;
  header += static_cast<char>(kProgramType);
  std::string padded(name.substr(0, kNameLength));
  padded.resize(kNameLength, ' ');
  header += padded;
  AppendWord(header, program.size());
  AppendWord(header, autostart_line == 0 ? kNoAutostart : autostart_line);
  AppendWord(header, program.size());  // where the variables would start: there are none

  std::string tape;
  tape.reserve(header.size() + program.size() + 8);
  AppendBlock(tape, kHeaderFlag, header);
  AppendBlock(tape, kDataFlag, program);
  return tape;
}

}  // namespace converter
