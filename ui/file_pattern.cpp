/*
 * Matches a file name against a list of globs: both are lower-cased once, then the list is cut at
 * each ';' and the trimmed pieces are tried in turn until one fits.
 */
#include "ui/file_pattern.h"

#include <cctype>

namespace ui {

namespace {

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Glob with * and ?, on lower-cased texts.
bool Glob(const std::string& name, const std::string& glob) {
  std::size_t n = 0, g = 0, star = std::string::npos, resume = 0;
  while (n < name.size()) {
    if (g < glob.size() && (glob[g] == '?' || glob[g] == name[n])) {
      ++n;
      ++g;
    } else if (g < glob.size() && glob[g] == '*') {
      star = g++;
      resume = n;
    } else if (star != std::string::npos) {
      // Mismatch after a star: the star takes one more byte and the rest of the glob is tried
      // again. With "a.b.asc" and "*.asc", the dot at 1 fails at 'b', and the dot at 3 then fits.
      g = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (g < glob.size() && glob[g] == '*') ++g;
  return g == glob.size();
}

}  // namespace

bool MatchesPattern(const std::string& file_name, const std::string& pattern) {
  const std::string name = Lower(file_name);
  const std::string all = Lower(pattern);
  if (Trimmed(all).empty()) return true;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = all.find(';', start);
    // Without a further ';', end is npos and the count is huge; substr cuts it to what is left.
    const std::string glob = Trimmed(all.substr(start, end - start));
    // An empty piece, as in "*.asc;", matches nothing; only a wholly blank pattern matches every
    // name.
    if (glob == "*.*" || (!glob.empty() && Glob(name, glob))) return true;
    if (end == std::string::npos) return false;
    start = end + 1;
  }
}

}  // namespace ui
