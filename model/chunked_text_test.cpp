#include "model/chunked_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace model {
namespace {

// The offset where two plain strings first differ, as FirstDifference
// defines it.
std::size_t PlainDifference(const std::string& a, const std::string& b) {
  return static_cast<std::size_t>(
      std::mismatch(a.begin(), a.begin() + std::min(a.size(), b.size()), b.begin()).first -
      a.begin());
}

std::string Lines(int from, int count) {
  std::string text;
  for (int n = from; n < from + count; ++n) {
    text += "\r\n" + std::to_string(n * 10) + " PLOT " + std::to_string(n % 256) + ",10: DRAW 3,4";
  }
  return text;
}

// Randomised against a plain string: appends of every size, replaces that
// edit the start, the middle or the end (or all of it), clears; after each
// step the text, its tail from an offset, and the first difference with
// every copy kept along the way.
TEST(ChunkedTextRandom, BehavesAsAPlainString) {
  std::mt19937 random(1604);
  const auto pick = [&](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
  };
  ChunkedText text;
  std::string plain;
  std::vector<std::pair<ChunkedText, std::string>> copies;
  for (int step = 0; step < 600; ++step) {
    const std::size_t what = pick(20);
    if (what < 11) {
      const std::size_t size = pick(4) == 0 ? pick(3 * ChunkedText::kChunkBytes) : pick(40);
      std::string piece(size, 'a');
      for (char& c : piece) c = static_cast<char>('a' + pick(3));
      text.Append(piece);
      plain += piece;
    } else if (what < 18 && !plain.empty()) {
      // An edit somewhere: cut a stretch and put another in its place.
      const std::size_t at = pick(plain.size() + 1);
      const std::size_t cut = std::min(plain.size() - at, pick(6) == 0 ? pick(9000) : pick(8));
      std::string edited = plain;
      edited.replace(at, cut, std::string(pick(10), static_cast<char>('x' + pick(3))));
      EXPECT_EQ(text.Replace(edited), edited != plain);
      plain = edited;
    } else if (what == 18) {
      EXPECT_FALSE(text.Replace(plain));  // the same text: nothing changes
    } else if (pick(4) == 0) {
      text.Clear();
      plain.clear();
    }
    ASSERT_EQ(text.Size(), plain.size()) << step;
    ASSERT_EQ(text.Text(), plain) << step;
    ASSERT_TRUE(text.Holds(plain));
    const std::size_t from = pick(plain.size() + 2);
    ASSERT_EQ(text.TextFrom(from), from < plain.size() ? plain.substr(from) : "") << step;
    for (const auto& [copy, copied] : copies) {
      ASSERT_EQ(copy.Text(), copied) << step;  // a copy is never touched
      ASSERT_EQ(ChunkedText::FirstDifference(copy, text), PlainDifference(copied, plain)) << step;
      ASSERT_EQ(ChunkedText::FirstDifference(text, copy), PlainDifference(copied, plain)) << step;
      ASSERT_EQ(copy == text, copied == plain);
    }
    if (pick(15) == 0) copies.emplace_back(text, plain);
  }
}

// A copy and an append share every chunk but the last; the first
// difference lies in it.
TEST(ChunkedText, AnAppendCopiesOnlyTheLastChunk) {
  ChunkedText text;
  text.Append(Lines(1, 20'000));
  const ChunkedText before = text;
  text.Append("\r\n200010 CIRCLE 10,10,5");
  EXPECT_EQ(ChunkedText::FirstDifference(before, text), before.Size());
  EXPECT_LE(text.Chunks(), before.Chunks() + 1);
  std::size_t shared = 0;
  std::vector<std::string_view> old_chunks;
  before.ForEachChunk([&](std::string_view chunk) { old_chunks.push_back(chunk); });
  std::size_t i = 0;
  text.ForEachChunk([&](std::string_view chunk) {
    shared += i < old_chunks.size() && chunk.data() == old_chunks[i++].data();
  });
  EXPECT_GE(shared, before.Chunks() - 1);
}

// The user's edit keeps the chunks before and after it: a typed character
// in the middle of a long text leaves one or two chunks new.
TEST(ChunkedText, AReplaceKeepsTheChunksItDoesNotChange) {
  ChunkedText text;
  text.Append(Lines(1, 20'000));
  const ChunkedText before = text;
  std::string edited = text.Text();
  const std::size_t at = edited.size() / 2;
  edited.insert(at, "9");
  ASSERT_TRUE(text.Replace(edited));
  EXPECT_EQ(ChunkedText::FirstDifference(before, text), at);
  std::vector<const char*> old_chunks;
  before.ForEachChunk([&](std::string_view chunk) { old_chunks.push_back(chunk.data()); });
  std::size_t fresh = 0;
  text.ForEachChunk([&](std::string_view chunk) {
    fresh += std::find(old_chunks.begin(), old_chunks.end(), chunk.data()) == old_chunks.end();
  });
  EXPECT_LE(fresh, 3u);
  EXPECT_EQ(text.Text(), edited);
}

// Edits near the start shift the chunks kept after them: two edits of one
// text by different lengths hold the same chunk at different offsets, and
// only the bytes tell where they differ (one letter repeated, so that the
// shifted stretches compare equal up to the end).
TEST(ChunkedText, SharedChunksAtShiftedOffsetsAreComparedByTheirBytes) {
  const std::string run(10'000, 'a');
  ChunkedText one;
  one.Append("bb" + run + "x");
  ChunkedText other = one;
  ASSERT_TRUE(one.Replace("b" + run + "x"));
  ASSERT_TRUE(other.Replace("b" + run.substr(1) + "x"));
  EXPECT_EQ(ChunkedText::FirstDifference(one, other), 10'000u);
  EXPECT_EQ(ChunkedText::FirstDifference(other, one), 10'000u);
}

}  // namespace
}  // namespace model
