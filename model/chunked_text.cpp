/*
 * Holds a text as chunks of limited size, gathered into groups under one top block, with byte
 * counts kept in the groups and the top. Blocks may be shared between texts, so a change first
 * copies whatever is shared on its path. Append fills the last chunk and adds more, Replace keeps
 * unchanged chunks at both ends and rebuilds the middle, and FirstDifference skips what two texts
 * share. All this needs the counts to match the chunks and no chunk or group to be empty.
 */
#include "model/chunked_text.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace model {

namespace {

// How many pieces of at most kChunkBytes `bytes` bytes take.
std::size_t PieceCount(std::size_t bytes) {
  // Division rounded up: 0 bytes take no piece, kChunkBytes take one and a single byte more takes
  // two.
  return (bytes + ChunkedText::kChunkBytes - 1) / ChunkedText::kChunkBytes;
}

}  // namespace

ChunkedText::ChunkedText() : top_(std::make_shared<Top>()) {}

bool ChunkedText::Holds(std::string_view text) const {
  // Equal sizes also keep `at` within the text below; a position past its end would make compare
  // throw.
  if (text.size() != Size()) return false;
  std::size_t at = 0;
  bool same = true;
  ForEachChunk([&](std::string_view chunk) {
    // After the first mismatch the && skips the comparison, and the remaining calls only add up
    // sizes.
    same = same && text.compare(at, chunk.size(), chunk) == 0;
    at += chunk.size();
  });
  return same;
}

std::size_t ChunkedText::Size() const {
  return top_->size;
}

std::size_t ChunkedText::Chunks() const {
  std::size_t chunks = 0;
  for (const auto& group : top_->groups) chunks += group->chunks.size();
  return chunks;
}

std::string ChunkedText::Text() const {
  return TextFrom(0);
}

std::string ChunkedText::TextFrom(std::size_t offset) const {
  std::string text;
  // This also keeps the subtraction in the next step from wrapping round.
  if (offset >= Size()) return text;
  text.reserve(Size() - offset);
  std::size_t at = 0;  // the offset of the group, then of the chunk, in hand
  for (const auto& group : top_->groups) {
    // A group that ends exactly at the offset holds nothing wanted, hence <= here.
    if (at + group->size <= offset) {
      at += group->size;
      continue;
    }
    for (const auto& chunk : group->chunks) {
      if (at + chunk->size() > offset) {
        // Only the first chunk reaching past the offset is cut. With chunks of 4 and 6 bytes and
        // offset 7, the first is passed over and the second is taken from its byte 3.
        text.append(*chunk, offset > at ? offset - at : 0);
      }
      at += chunk->size();
    }
  }
  return text;
}

ChunkedText::Top& ChunkedText::WritableTop() {
  if (top_.use_count() != 1) top_ = std::make_shared<Top>(*top_);
  return *top_;
}

// Needs at least one group. The top is settled first, because copying it adds an owner to the
// group and so makes the count below tell the truth. Afterwards top_ has a single owner, and
// callers may change its size directly.
ChunkedText::Group& ChunkedText::WritableLastGroup() {
  std::shared_ptr<Group>& group = WritableTop().groups.back();
  if (group.use_count() != 1) group = std::make_shared<Group>(*group);
  return *group;
}

void ChunkedText::AppendChunk(std::shared_ptr<Chunk> chunk) {
  Top& top = WritableTop();
  if (top.groups.empty() || top.groups.back()->chunks.size() == kGroupChunks) {
    top.groups.push_back(std::make_shared<Group>());
  }
  // `top` stays valid across this call: it is already unshared, so WritableLastGroup does not
  // replace it.
  Group& group = WritableLastGroup();
  // Both counts are updated before the move below, which leaves chunk null.
  group.size += chunk->size();
  top.size += chunk->size();
  group.chunks.push_back(std::move(chunk));
}

void ChunkedText::Append(std::string_view text) {
  if (text.empty()) return;
  // The last chunk takes what it has room for, copied first when shared.
  if (!top_->groups.empty()) {
    const std::size_t size = top_->groups.back()->chunks.back()->size();
    // The inner min makes the room 0 instead of a wrapped number should the chunk exceed
    // kChunkBytes. With 10 bytes of room and 25 to add, 10 go in here and 15 are left for the loop
    // below.
    const std::size_t taken = std::min(text.size(), kChunkBytes - std::min(kChunkBytes, size));
    if (taken > 0) {
      Group& group = WritableLastGroup();
      std::shared_ptr<Chunk>& chunk = group.chunks.back();
      // Room grows as a string's does, up to a whole chunk; a copy takes
      // only what it holds.
      const std::size_t needed = size + taken;
      // This count is reliable only after WritableLastGroup: a chunk shared through its group
      // gains an owner when the group is copied.
      if (chunk.use_count() != 1) {
        auto copy = std::make_shared<Chunk>();
        copy->reserve(needed);
        copy->append(*chunk);
        chunk = std::move(copy);
      } else if (chunk->capacity() < needed) {
        chunk->reserve(std::min(kChunkBytes, std::max(needed, 2 * chunk->capacity())));
      }
      chunk->append(text.substr(0, taken));
      group.size += taken;
      top_->size += taken;
      text.remove_prefix(taken);
    }
  }
  while (!text.empty()) {
    const std::size_t taken = std::min(text.size(), kChunkBytes);
    AppendChunk(std::make_shared<Chunk>(text.substr(0, taken)));
    text.remove_prefix(taken);
  }
}

void ChunkedText::Clear() {
  if (Size() == 0) return;
  // A new top block is used because other texts may still hold the old one.
  top_ = std::make_shared<Top>();
}

// Returns false, with the blocks untouched, when the text is already the same. Otherwise it
// matches old chunks from the front, then from the back, and cuts what lies between into new ones.
// From "abcd", "efgh", "ijkl" to "abcdXYijkl" the outer two match and the middle is "XY", before
// any small neighbours join it.
bool ChunkedText::Replace(std::string_view text) {
  if (text.size() == Size() && Holds(text)) return false;
  std::vector<std::shared_ptr<Chunk>> old;
  old.reserve(Chunks());
  for (const auto& group : top_->groups) {
    old.insert(old.end(), group->chunks.begin(), group->chunks.end());
  }
  // The old chunks at the start that the new text holds unchanged.
  std::size_t kept_front = 0, front_bytes = 0;
  while (kept_front < old.size()) {
    const Chunk& chunk = *old[kept_front];
    if (front_bytes + chunk.size() > text.size() ||
        text.compare(front_bytes, chunk.size(), chunk) != 0) {
      break;
    }
    front_bytes += chunk.size();
    ++kept_front;
  }
  // The old chunks at the end that the new text holds unchanged, after the
  // kept start in both texts.
  std::size_t kept_back = 0, back_bytes = 0;
  while (kept_front + kept_back < old.size()) {
    const Chunk& chunk = *old[old.size() - 1 - kept_back];
    // Counting front_bytes stops both ends from claiming the same new bytes. Going from "aaaa",
    // "aaaa" to "aaaa", the front takes all 4 bytes and the back gets none.
    if (front_bytes + back_bytes + chunk.size() > text.size() ||
        text.compare(text.size() - back_bytes - chunk.size(), chunk.size(), chunk) != 0) {
      break;
    }
    back_bytes += chunk.size();
    ++kept_back;
  }
  // A small chunk next to the new middle joins it, so that edits do not
  // leave ever more slivers behind.
  const auto small = [](const Chunk& chunk) { return chunk.size() < kChunkBytes / 2; };
  // The size test asks for a middle that is not empty; where the text only lost chunks there is
  // nothing to join, and the neighbours stay.
  if (kept_front > 0 && small(*old[kept_front - 1]) && front_bytes + back_bytes < text.size()) {
    --kept_front;
    // kept_front has already been lowered, so it is now the index of the chunk given up. The back
    // does the reverse and subtracts before lowering its count.
    front_bytes -= old[kept_front]->size();
  }
  if (kept_back > 0 && small(*old[old.size() - kept_back]) &&
      front_bytes + back_bytes < text.size()) {
    back_bytes -= old[old.size() - kept_back]->size();
    --kept_back;
  }

  std::vector<std::shared_ptr<Chunk>> chunks(old.begin(), old.begin() + kept_front);
  // The middle in pieces of even size.
  const std::string_view middle = text.substr(front_bytes, text.size() - front_bytes - back_bytes);
  const std::size_t pieces = PieceCount(middle.size());
  for (std::size_t i = 0, from = 0; i < pieces; ++i) {
    // Multiplying before dividing spreads the remainder: 10 bytes in 3 pieces end at 3, 6 and 10.
    // No piece is empty or above kChunkBytes, and an empty middle has no pieces, so nothing is
    // divided by zero.
    const std::size_t to = middle.size() * (i + 1) / pieces;
    chunks.push_back(std::make_shared<Chunk>(middle.substr(from, to - from)));
    from = to;
  }
  chunks.insert(chunks.end(), old.end() - static_cast<std::ptrdiff_t>(kept_back), old.end());

  // This second owner keeps the old top alive while Regroup replaces top_.
  const std::shared_ptr<Top> old_top = top_;
  Regroup(chunks, *old_top);
  return true;
}

// Packs the chunks into groups of kGroupChunks, of which only the last may be shorter. Chunks are
// matched by pointer and by slot, so an extra chunk near the start shifts the later ones and their
// groups are built anew.
void ChunkedText::Regroup(const std::vector<std::shared_ptr<Chunk>>& chunks, const Top& old) {
  auto top = std::make_shared<Top>();
  for (std::size_t from = 0, g = 0; from < chunks.size(); from += kGroupChunks, ++g) {
    const std::size_t to = std::min(chunks.size(), from + kGroupChunks);
    // An old group at the same place holding the same chunks is kept.
    if (g < old.groups.size() && old.groups[g]->chunks.size() == to - from &&
        std::equal(chunks.begin() + static_cast<std::ptrdiff_t>(from),
                   chunks.begin() + static_cast<std::ptrdiff_t>(to),
                   old.groups[g]->chunks.begin())) {
      top->groups.push_back(old.groups[g]);
    } else {
      auto group = std::make_shared<Group>();
      group->chunks.assign(chunks.begin() + static_cast<std::ptrdiff_t>(from),
                           chunks.begin() + static_cast<std::ptrdiff_t>(to));
      for (const auto& chunk : group->chunks) group->size += chunk->size();
      top->groups.push_back(std::move(group));
    }
    top->size += top->groups.back()->size;
  }
  // Assigned last, so an allocation that throws earlier leaves the text as it was.
  top_ = std::move(top);
}

// Returns the offset of the first differing byte, or the shorter size when one text begins with
// the whole of the other. The two may be cut into chunks at different places.
std::size_t ChunkedText::FirstDifference(const ChunkedText& a, const ChunkedText& b) {
  const std::size_t shorter = std::min(a.Size(), b.Size());
  if (a.top_ == b.top_) return a.Size();
  // A cursor over one text: the group and chunk in hand, the offset of the
  // chunk's start and how far into it the comparison has come.
  struct Cursor {
    const Top& top;
    std::size_t group = 0, chunk = 0;
    std::size_t start = 0, within = 0;
    const Group& CurrentGroup() const { return *top.groups[group]; }
    const std::shared_ptr<Chunk>& Current() const { return CurrentGroup().chunks[chunk]; }
    bool AtEnd() const { return group == top.groups.size(); }
    void NextChunk() {
      start += Current()->size();
      within = 0;
      if (++chunk == CurrentGroup().chunks.size()) {
        chunk = 0;
        ++group;
      }
    }
    void NextGroup() {
      start += CurrentGroup().size;
      within = 0;
      chunk = 0;
      ++group;
    }
  };
  Cursor ca{*a.top_}, cb{*b.top_};
  while (!ca.AtEnd() && !cb.AtEnd()) {
    // Shared blocks may be skipped only when both cursors stand at the same offset and at a
    // chunk's start; otherwise the same chunk would stand for different positions.
    const bool aligned = ca.start == cb.start && ca.within == 0 && cb.within == 0;
    if (aligned && ca.chunk == 0 && cb.chunk == 0 &&
        a.top_->groups[ca.group] == b.top_->groups[cb.group]) {
      ca.NextGroup();
      cb.NextGroup();
      continue;
    }
    if (aligned && ca.Current() == cb.Current()) {
      ca.NextChunk();
      cb.NextChunk();
      continue;
    }
    const Chunk& chunk_a = *ca.Current();
    const Chunk& chunk_b = *cb.Current();
    // Compares up to the nearer chunk end. With 5 and 3 bytes left, 3 are compared, then b moves
    // to its next chunk while a stays, 3 bytes further in.
    const std::size_t length = std::min(chunk_a.size() - ca.within, chunk_b.size() - cb.within);
    const char* pa = chunk_a.data() + ca.within;
    const char* pb = chunk_b.data() + cb.within;
    if (std::memcmp(pa, pb, length) != 0) {
      // memcmp has shown that a difference exists within length, so the scan needs no bound.
      std::size_t i = 0;
      while (pa[i] == pb[i]) ++i;
      return ca.start + ca.within + i;
    }
    ca.within += length;
    cb.within += length;
    if (ca.within == chunk_a.size()) ca.NextChunk();
    if (cb.within == chunk_b.size()) cb.NextChunk();
  }
  return shorter;
}

void ChunkedText::VisitBlocks(BlockVisitor& visitor) const {
  // Capacity is counted, not size, since reserved slots take memory too. sizeof does not evaluate
  // groups[0], so an empty vector does no harm.
  if (!visitor.Enter(top_.get(), sizeof(Top) + top_->groups.capacity() * sizeof(top_->groups[0]))) {
    return;
  }
  for (const auto& group : top_->groups) {
    if (!visitor.Enter(group.get(),
                       sizeof(Group) + group->chunks.capacity() * sizeof(group->chunks[0]))) {
      continue;
    }
    for (const auto& chunk : group->chunks) {
      visitor.Enter(chunk.get(), sizeof(Chunk) + chunk->capacity());
    }
  }
}

bool operator==(const ChunkedText& a, const ChunkedText& b) {
  // The size test is needed: for "ab" and "abc" FirstDifference gives 2, which equals a.Size().
  return a.Size() == b.Size() && ChunkedText::FirstDifference(a, b) == a.Size();
}

}  // namespace model
