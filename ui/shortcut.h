// Key combinations of window shortcuts, as a window declares them and a
// user or a script presses them: modifiers joined by '+' in front of one
// key, "Ctrl+Z", "Ctrl+Shift+Z", "Alt+F4". The modifiers are Ctrl, Alt and
// Shift; the key a letter, a digit, Plus ('+'), Minus ('-'), F1 to F12, Esc
// or Enter (the main one, Return).
// A letter, a digit, Plus or Minus needs Ctrl or Alt, since without them it
// is typing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ui {

// The one spelling every platform and script compares: each word with a
// capital, the modifiers in the order Ctrl, Alt, Shift ("ctrl+shift+z" and
// "Shift+Ctrl+Z" are both "Ctrl+Shift+Z"). Nothing for text that names no
// combination (an unknown word, a modifier twice, no key, blanks).
std::optional<std::string> NormalShortcut(std::string_view keys);

// A window's letter key (WindowSpec::letter_keys): one letter, no modifier,
// spelled as its capital ("p" and "P" are both "P"); nothing for anything else.
std::optional<std::string> NormalLetterKey(std::string_view keys);

// What a user or a script presses: a combination (NormalShortcut) or a
// letter key (NormalLetterKey), in that one's spelling.
std::optional<std::string> NormalKey(std::string_view keys);

}  // namespace ui
