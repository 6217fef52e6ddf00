// The keywords of 48K Sinclair BASIC and the single-byte tokens a Spectrum
// stores for them (RND 0xA5 to COPY 0xFF).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace converter {

inline constexpr std::uint8_t kTokenBin = 0xC4;
inline constexpr std::uint8_t kTokenThen = 0xCB;
inline constexpr std::uint8_t kTokenDefFn = 0xCE;
inline constexpr std::uint8_t kTokenRem = 0xEA;

struct KeywordMatch {
  std::uint8_t token = 0;
  std::size_t length = 0;  // characters of text taken; 0 when no keyword starts there
};

// The keyword that starts at text[at], in any letter case: the longest that
// fits, where the blank in GO TO, GO SUB, DEF FN, OPEN # and CLOSE # may be
// any number of blanks (or none) and RANDOMISE counts as RANDOMIZE. A keyword
// ending in a letter must not be followed by a letter (PRINTx is a name).
// The caller sees to it that text[at] does not continue a name.
KeywordMatch MatchKeyword(std::string_view text, std::size_t at);

// The keyword of a token from 0xA5 to 0xFF as a Spectrum spells it (GO TO
// with its one blank); empty for other codes.
std::string_view KeywordText(std::uint8_t token);

}  // namespace converter
