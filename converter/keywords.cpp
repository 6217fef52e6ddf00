#include "converter/keywords.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

#include "converter/characters.h"

namespace converter {

namespace {

struct Keyword {
  std::string_view text;  // a blank stands for any number of blanks
  std::uint8_t token;
};

constexpr Keyword kKeywords[] = {
    {"RND", 0xA5},     {"INKEY$", 0xA6},  {"PI", 0xA7},       {"FN", 0xA8},     {"POINT", 0xA9},
    {"SCREEN$", 0xAA}, {"ATTR", 0xAB},    {"AT", 0xAC},       {"TAB", 0xAD},    {"VAL$", 0xAE},
    {"CODE", 0xAF},    {"VAL", 0xB0},     {"LEN", 0xB1},      {"SIN", 0xB2},    {"COS", 0xB3},
    {"TAN", 0xB4},     {"ASN", 0xB5},     {"ACS", 0xB6},      {"ATN", 0xB7},    {"LN", 0xB8},
    {"EXP", 0xB9},     {"INT", 0xBA},     {"SQR", 0xBB},      {"SGN", 0xBC},    {"ABS", 0xBD},
    {"PEEK", 0xBE},    {"IN", 0xBF},      {"USR", 0xC0},      {"STR$", 0xC1},   {"CHR$", 0xC2},
    {"NOT", 0xC3},     {"BIN", 0xC4},     {"OR", 0xC5},       {"AND", 0xC6},    {"<=", 0xC7},
    {">=", 0xC8},      {"<>", 0xC9},      {"LINE", 0xCA},     {"THEN", 0xCB},   {"TO", 0xCC},
    {"STEP", 0xCD},    {"DEF FN", 0xCE},  {"CAT", 0xCF},      {"FORMAT", 0xD0}, {"MOVE", 0xD1},
    {"ERASE", 0xD2},   {"OPEN #", 0xD3},  {"CLOSE #", 0xD4},  {"MERGE", 0xD5},  {"VERIFY", 0xD6},
    {"BEEP", 0xD7},    {"CIRCLE", 0xD8},  {"INK", 0xD9},      {"PAPER", 0xDA},  {"FLASH", 0xDB},
    {"BRIGHT", 0xDC},  {"INVERSE", 0xDD}, {"OVER", 0xDE},     {"OUT", 0xDF},    {"LPRINT", 0xE0},
    {"LLIST", 0xE1},   {"STOP", 0xE2},    {"READ", 0xE3},     {"DATA", 0xE4},   {"RESTORE", 0xE5},
    {"NEW", 0xE6},     {"BORDER", 0xE7},  {"CONTINUE", 0xE8}, {"DIM", 0xE9},    {"REM", 0xEA},
    {"FOR", 0xEB},     {"GO TO", 0xEC},   {"GO SUB", 0xED},   {"INPUT", 0xEE},  {"LOAD", 0xEF},
    {"LIST", 0xF0},    {"LET", 0xF1},     {"PAUSE", 0xF2},    {"NEXT", 0xF3},   {"POKE", 0xF4},
    {"PRINT", 0xF5},   {"PLOT", 0xF6},    {"RUN", 0xF7},      {"SAVE", 0xF8},   {"RANDOMIZE", 0xF9},
    {"IF", 0xFA},      {"CLS", 0xFB},     {"DRAW", 0xFC},     {"CLEAR", 0xFD},  {"RETURN", 0xFE},
    {"COPY", 0xFF},
};

// In token order: KeywordText looks them up by their place.
static_assert(std::size(kKeywords) == 0xFF - 0xA5 + 1);

// Spellings that mean the same token.
constexpr Keyword kOtherSpellings[] = {{"RANDOMISE", 0xF9}};

// Keywords by their first character, longest first, so that INKEY$ is tried
// before INK and IN.
using Index = std::array<std::vector<Keyword>, 256>;

Index BuildIndex() {
  Index index;
  auto add = [&index](const Keyword& k) {
    index[static_cast<unsigned char>(k.text[0])].push_back(k);
  };
  for (const Keyword& k : kKeywords) add(k);
  for (const Keyword& k : kOtherSpellings) add(k);
  for (auto& list : index) {
    std::stable_sort(list.begin(), list.end(), [](const Keyword& a, const Keyword& b) {
      return a.text.size() > b.text.size();
    });
  }
  return index;
}

// Characters of text from at that spell the keyword, or 0.
std::size_t Spells(std::string_view keyword, std::string_view text, std::size_t at) {
  std::size_t i = at;
  for (char k : keyword) {
    if (k == ' ') {
      while (i < text.size() && IsBlank(text[i])) ++i;
      continue;
    }
    if (i >= text.size() || Upper(text[i]) != k) return 0;
    ++i;
  }
  if (IsLetter(keyword.back()) && i < text.size() && IsLetter(text[i])) return 0;
  return i - at;
}

}  // namespace

KeywordMatch MatchKeyword(std::string_view text, std::size_t at) {
  static const Index index = BuildIndex();
  if (at >= text.size()) return {};
  for (const Keyword& k : index[static_cast<unsigned char>(Upper(text[at]))]) {
    if (const std::size_t length = Spells(k.text, text, at)) return {k.token, length};
  }
  return {};
}

std::string_view KeywordText(std::uint8_t token) {
  if (token < 0xA5) return {};
  return kKeywords[token - 0xA5].text;
}

}  // namespace converter
