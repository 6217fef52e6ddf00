#include "ui/shortcut.h"

#include <cctype>
#include <vector>

namespace ui {

namespace {

std::string Lower(std::string_view word) {
  std::string lower(word);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// The key in its normal spelling; empty when the word names none.
std::string KeyName(const std::string& lower) {
  if (lower.size() == 1 && std::isalnum(static_cast<unsigned char>(lower[0]))) {
    return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(lower[0]))));
  }
  if (lower == "plus") return "Plus";
  if (lower == "minus") return "Minus";
  if (lower == "esc" || lower == "escape") return "Esc";
  if (lower == "enter" || lower == "return") return "Enter";
  if (lower.size() >= 2 && lower.size() <= 3 && lower[0] == 'f') {
    const std::string digits = lower.substr(1);
    for (char c : digits) {
      if (!std::isdigit(static_cast<unsigned char>(c))) return "";
    }
    const int number = std::stoi(digits);
    if (digits[0] != '0' && number >= 1 && number <= 12) return "F" + digits;
  }
  return "";
}

}  // namespace

std::optional<std::string> NormalShortcut(std::string_view keys) {
  std::vector<std::string> words;
  for (std::size_t start = 0;;) {
    const std::size_t plus = keys.find('+', start);
    words.push_back(Lower(keys.substr(start, plus - start)));
    if (plus == std::string_view::npos) break;
    start = plus + 1;
  }
  bool ctrl = false, alt = false, shift = false;
  for (std::size_t i = 0; i + 1 < words.size(); ++i) {
    bool* modifier = words[i] == "ctrl"    ? &ctrl
                     : words[i] == "alt"   ? &alt
                     : words[i] == "shift" ? &shift
                                           : nullptr;
    if (modifier == nullptr || *modifier) return std::nullopt;
    *modifier = true;
  }
  const std::string key = KeyName(words.back());
  if (key.empty()) return std::nullopt;
  const bool typing = key.size() == 1 || key == "Plus" || key == "Minus";
  if (typing && !ctrl && !alt) return std::nullopt;
  return std::string(ctrl ? "Ctrl+" : "") + (alt ? "Alt+" : "") + (shift ? "Shift+" : "") + key;
}

std::optional<std::string> NormalLetterKey(std::string_view keys) {
  if (keys.size() != 1 || !std::isalpha(static_cast<unsigned char>(keys[0]))) return std::nullopt;
  return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(keys[0]))));
}

std::optional<std::string> NormalKey(std::string_view keys) {
  if (std::optional<std::string> letter = NormalLetterKey(keys)) return letter;
  return NormalShortcut(keys);
}

}  // namespace ui
