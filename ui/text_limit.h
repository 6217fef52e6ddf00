// The one rule for a text box's MaxLength on every platform: it counts
// characters, not bytes, and never splits one. In UTF-8 a well-formed
// sequence is one character; so is every byte that belongs to none (the
// toolkit shows each such byte as one replacement character).
#pragma once

#include <cstddef>
#include <string_view>

namespace ui {

// Bytes of the character that starts at `text[at]`.
std::size_t CharacterLength(std::string_view text, std::size_t at);

std::size_t CharacterCount(std::string_view text);

// The longest start of `text` that holds at most `limit` characters.
std::string_view FirstCharacters(std::string_view text, std::size_t limit);

}  // namespace ui
