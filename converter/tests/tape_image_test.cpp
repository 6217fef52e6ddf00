#include "converter/tape_image.h"

#include <gtest/gtest.h>

#include <string>

namespace converter {
namespace {

TEST(TapeName, FileNameWithoutFolderAndExtension) {
  const struct {
    const char* path;
    const char* name;
  } cases[] = {
      {"prog.tap", "prog      "},     {"/home/ana/dibujos/prog.tap", "prog      "},
      {"prog.tap.tap", "prog.tap  "}, {"a.b/long name of a drawing.tap", "long name "},
      {"no_extension", "no_extensi"}, {".tap", ".tap      "},
      {"dir/", "          "},         {"dibujo\xC3\xB1.tap", "dibujo??  "},
  };
  for (const auto& c : cases) EXPECT_EQ(TapeName(c.path), c.name) << c.path;
}

// The bytes zmakebas writes for "10 CLS" with -a 10 -n prog.
TEST(TapeImage, HeaderAndDataBlocksWithTheirChecksums) {
  const std::string program("\x00\x0A\x02\x00\xFB\x0D", 6);
  const std::string expected(
      "\x13\x00"
      "\x00\x00prog      \x06\x00\x0A\x00\x06\x00"
      "\x00"
      "\x08\x00"
      "\xFF\x00\x0A\x02\x00\xFB\x0D"
      "\x01",
      31);
  EXPECT_EQ(TapeImage("prog      ", program, 10), expected);
}

TEST(TapeImage, WithoutAutostart) {
  const std::string tape = TapeImage("prog      ", std::string("\x00\x0A\x02\x00\xFB\x0D", 6), 0);
  EXPECT_EQ(tape.substr(16, 2), std::string("\x00\x80", 2));  // autostart 32768: none
}

TEST(TapeImage, EveryBlockXorsToZero) {
  std::string program;
  for (int i = 0; i < 3000; ++i) program += static_cast<char>(i * 7);
  const std::string tape = TapeImage("x         ", program, 9999);
  std::size_t at = 0;
  int blocks = 0;
  while (at < tape.size()) {
    const std::size_t length =
        static_cast<unsigned char>(tape[at]) | static_cast<unsigned char>(tape[at + 1]) << 8;
    unsigned char x = 0;
    for (std::size_t i = 0; i < length; ++i) x ^= static_cast<unsigned char>(tape[at + 2 + i]);
    EXPECT_EQ(x, 0) << "block " << blocks;
    at += 2 + length;
    ++blocks;
  }
  EXPECT_EQ(at, tape.size());
  EXPECT_EQ(blocks, 2);
}

}  // namespace
}  // namespace converter
