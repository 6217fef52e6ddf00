/*
 * Builds the text in one pass over the pattern, so a value already put in is not scanned for
 * places.
 */
#include "texts/fill.h"

#include <vector>

namespace texts {

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
  const std::vector<std::string_view> parts(values);
  std::string text;
  text.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
        pattern[i + 1] <= '9') {
      const std::size_t place = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (place < parts.size()) {
        text += parts[place];
        // Steps over the digit; the loop's own increment then leaves the place behind.
        ++i;
        continue;
      }
    }
    text += pattern[i];
  }
  return text;
}

}  // namespace texts
