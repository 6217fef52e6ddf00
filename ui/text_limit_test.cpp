// The one rule for a text box's longest text: characters, never split.
#include "ui/text_limit.h"

#include <gtest/gtest.h>

#include <string>

namespace ui {
namespace {

constexpr const char* kEmoji = "\xF0\x9F\x98\x80";  // U+1F600, four bytes

std::string Times(const std::string& text, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += text;
  return out;
}

TEST(TextLimit, CountsAndCutsWholeCharacters) {
  const struct {
    std::string text;
    std::size_t characters;
    std::string first_five;
  } cases[] = {
      {"abcdefg", 7, "abcde"},
      {Times("\xC3\xB1"
             "a",
             3),
       6,
       "\xC3\xB1"
       "a\xC3\xB1"
       "a\xC3\xB1"},
      {Times(kEmoji, 6), 6, Times(kEmoji, 5)},
      // Stray bytes count one each, as the toolkit shows each as one sign.
      {"abcde\x80\x80", 7, "abcde"},
      {"abc\xE2\x82", 5, "abc\xE2\x82"},
      {"\xC0\xAF"
       "abcd",
       6,
       "\xC0\xAF"
       "abc"},  // an overlong form is no character
      {"\xED\xA0\x80"
       "ab",
       5,
       "\xED\xA0\x80"
       "ab"},  // nor a UTF-16 surrogate
      {"", 0, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CharacterCount(c.text), c.characters) << c.text;
    EXPECT_EQ(FirstCharacters(c.text, 5), c.first_five) << c.text;
  }
}

}  // namespace
}  // namespace ui
