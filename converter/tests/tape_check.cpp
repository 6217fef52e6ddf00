#include "converter/tests/tape_check.h"

#include "converter/listing_reader.h"

namespace converter::testing {

namespace {

constexpr std::size_t kHeaderLength = 17;
constexpr char kNumberMarker = 0x0E;
constexpr std::size_t kFormLength = 5;

std::uint8_t Byte(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint8_t>(bytes[at]);
}

// Little-endian, as the tape and the Spectrum keep words.
unsigned Word(std::string_view bytes, std::size_t at) {
  return Byte(bytes, at) | Byte(bytes, at + 1) << 8;
}

class TapeReader {
 public:
  explicit TapeReader(std::string_view tape) : tape_(tape) {}

  TapeContents Read() {
    std::string header;
    if (!Block(0x00, header) || !Block(0xFF, contents_.program)) return Failed();
    if (at_ != tape_.size()) return Fail("bytes after the data block");
    if (!Header(header) || !Lines()) return Failed();
    if (contents_.autostart != contents_.line_numbers.front()) {
      return Fail("the autostart line is not the program's first line");
    }
    return contents_;
  }

 private:
  // A block: length (flag, bytes, checksum), flag, bytes, checksum.
  bool Block(std::uint8_t flag, std::string& bytes) {
    if (tape_.size() - at_ < 2) return Problem("a block's length is missing");
    const std::size_t length = Word(tape_, at_);
    at_ += 2;
    if (length < 2 || tape_.size() - at_ < length) return Problem("a block is cut short");
    std::uint8_t checksum = 0;
    for (std::size_t i = 0; i < length; ++i) checksum ^= Byte(tape_, at_ + i);
    if (checksum != 0) return Problem("a block's checksum is wrong");
    if (Byte(tape_, at_) != flag) return Problem("a block has the wrong flag");
    bytes = tape_.substr(at_ + 1, length - 2);
    at_ += length;
    return true;
  }

  bool Header(std::string_view header) {
    if (header.size() != kHeaderLength) return Problem("the header is not 17 bytes");
    if (Byte(header, 0) != 0) return Problem("the header is not a program's");
    contents_.name = header.substr(1, 10);
    for (char c : contents_.name) {
      if (c < 0x20 || c > 0x7E) return Problem("the program's name is not printable");
    }
    const std::size_t length = contents_.program.size();
    if (Word(header, 11) != length) return Problem("the header's length is not the program's");
    if (Word(header, 15) != length) return Problem("the variables do not start after it");
    contents_.autostart = static_cast<std::uint16_t>(Word(header, 13));
    return true;
  }

  bool Lines() {
    const std::string_view program = contents_.program;
    if (program.empty()) return Problem("the program is empty");
    if (program.size() > kLongestProgram) return Problem("the program is too long to load");
    std::size_t at = 0;
    int previous = 0;
    while (at < program.size()) {
      if (program.size() - at < 4) return Problem("a line's number or length is cut short");
      const int number = Byte(program, at) << 8 | Byte(program, at + 1);
      const std::size_t length = Word(program, at + 2);
      if (number < 1 || number > 9999) return Problem("a line number outside 1 to 9999");
      if (number <= previous) return Problem("line numbers do not rise");
      if (length < 2 || program.size() - at - 4 < length)
        return Problem("a line's length is wrong");
      if (!Statements(program.substr(at + 4, length - 1))) return false;
      if (program[at + 4 + length - 1] != '\r') return Problem("a line does not end in CR");
      contents_.line_numbers.push_back(number);
      previous = number;
      at += 4 + length;
    }
    return true;
  }

  // The bytes of a line before its CR.
  bool Statements(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
      const std::uint8_t b = Byte(line, i);
      if (b == kNumberMarker) {
        if (line.size() - i - 1 < kFormLength) return Problem("a number's form is cut short");
        if (!Form(line.substr(i + 1, kFormLength))) return false;
        i += kFormLength;
      } else if (b == '\r') {
        return Problem("a CR inside a line");
      }
    }
    return true;
  }

  // Never negative: a minus in BASIC is an operator.
  bool Form(std::string_view form) {
    if (Byte(form, 0) == 0) {
      if (Byte(form, 1) != 0 || Byte(form, 4) != 0) return Problem("a bad small-integer form");
    } else if (Byte(form, 1) & 0x80) {
      return Problem("a negative number's form");
    }
    return true;
  }

  bool Problem(std::string message) {
    contents_.problem = std::move(message);
    return false;
  }
  TapeContents Fail(std::string message) {
    Problem(std::move(message));
    return Failed();
  }
  TapeContents Failed() const { return {contents_.problem, {}, 0, {}, {}}; }

  std::string_view tape_;
  std::size_t at_ = 0;
  TapeContents contents_;
};

}  // namespace

TapeContents CheckTape(std::string_view tape) {
  return TapeReader(tape).Read();
}

}  // namespace converter::testing
