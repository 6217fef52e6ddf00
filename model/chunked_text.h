// A text held as shared immutable chunks of a few KB, so that copies share
// every chunk neither of them changed: the storage of each listing text.
//
// The chunks are kept in groups of up to kGroupChunks under a shared top,
// so that copying a text copies one pointer; an append copies at most the
// last chunk, the last group and the top (a pointer per group); a chunk is
// written in place only while nothing else holds it. Not thread-safe.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/blocks.h"

namespace model {

class ChunkedText {
 public:
  static constexpr std::size_t kChunkBytes = 4096;  // at most, per chunk
  static constexpr std::size_t kGroupChunks = 64;   // at most, per group

  ChunkedText();

  std::size_t Size() const;
  bool Empty() const { return Size() == 0; }
  // The whole text (costs its length).
  std::string Text() const;
  // The text from `offset` to the end (costs that part's length; empty when
  // offset is at or past the end).
  std::string TextFrom(std::size_t offset) const;

  void Append(std::string_view text);
  // The text becomes `text`. The chunks at its start and at its end whose
  // bytes stay the same are kept, shared with copies made before; the rest
  // is chunked anew. Costs the text's length. False, and nothing changes,
  // when the text is already `text`.
  bool Replace(std::string_view text);
  void Clear();

  // The offset of the first byte where a and b differ: the shorter one's
  // length when one begins with the other, a.Size() when they are equal.
  // Chunks and groups they share at the same offset are skipped by pointer,
  // so the cost is that of the bytes compared after them (within a chunk
  // after a copy and an edit).
  static std::size_t FirstDifference(const ChunkedText& a, const ChunkedText& b);
  // Whether the text is `text` (costs up to its length, no copy).
  bool Holds(std::string_view text) const;
  // Whether both hold the same pointers (then they are equal, cheaply).
  bool SharesAllWith(const ChunkedText& other) const { return top_ == other.top_; }

  // Calls `take` with each chunk's bytes in order (for scanning the text
  // without copying it).
  template <class Take>
  void ForEachChunk(Take&& take) const {
    for (const auto& group : top_->groups) {
      for (const auto& chunk : group->chunks) take(std::string_view(*chunk));
    }
  }
  std::size_t Chunks() const;

  // Visits the top, the groups and the chunks.
  void VisitBlocks(BlockVisitor& visitor) const;

  friend bool operator==(const ChunkedText& a, const ChunkedText& b);

 private:
  using Chunk = std::string;
  struct Group {
    std::vector<std::shared_ptr<Chunk>> chunks;
    std::size_t size = 0;  // bytes in its chunks
  };
  struct Top {
    std::vector<std::shared_ptr<Group>> groups;
    std::size_t size = 0;
  };

  Top& WritableTop();
  Group& WritableLastGroup();  // there is one
  void AppendChunk(std::shared_ptr<Chunk> chunk);
  // Regroups `chunks` into the top, keeping the groups of `old` that hold
  // the same chunks at the same place.
  void Regroup(const std::vector<std::shared_ptr<Chunk>>& chunks, const Top& old);

  std::shared_ptr<Top> top_;
};

}  // namespace model
