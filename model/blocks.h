// The shared blocks a document value holds (canvas tables, bands and tiles,
// listing chunks, the template), for estimating the memory that snapshots
// hold alone.
//
// Every block is immutable while it is shared, and a block that points to
// others is visited before them. A value visits each block it points to
// once per pointer; a visitor that answers false for a block it has seen
// skips what lies beneath it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

namespace model {

class BlockVisitor {
 public:
  virtual ~BlockVisitor() = default;
  // A block the value holds: its identity (its address) and its own bytes,
  // without the blocks it points to. Answers whether to visit those.
  virtual bool Enter(const void* block, std::size_t bytes) = 0;
};

// What a set of values holds between them, each block counted once: values
// are added and removed whole, by their VisitBlocks. A value must be
// removed exactly as it was added (its blocks unchanged, which holds for
// values kept aside, since shared blocks are never written).
class BlockCensus {
 public:
  template <class Value>
  void Add(const Value& value) {
    Adder adder(*this);
    value.VisitBlocks(adder);
  }
  template <class Value>
  void Remove(const Value& value) {
    Remover remover(*this);
    value.VisitBlocks(remover);
  }
  // The bytes of every block some added value holds.
  std::size_t Bytes() const { return bytes_; }
  // The bytes of the blocks that `value` holds, each counted once, whether
  // or not they were added.
  template <class Value>
  static std::size_t BytesOf(const Value& value) {
    Measurer measurer;
    value.VisitBlocks(measurer);
    return measurer.bytes;
  }
  // The bytes of the blocks an added value holds that `value` does not.
  template <class Value>
  std::size_t BytesNotIn(const Value& value) {
    Marker marker(*this, ++epoch_);
    value.VisitBlocks(marker);
    return bytes_ - marker.bytes;
  }
  std::size_t Blocks() const { return blocks_.size(); }

 private:
  struct Entry {
    std::size_t references = 0;
    std::size_t bytes = 0;
    std::uint64_t mark = 0;
  };
  class Adder : public BlockVisitor {
   public:
    explicit Adder(BlockCensus& census) : census_(census) {}
    bool Enter(const void* block, std::size_t bytes) override;

   private:
    BlockCensus& census_;
  };
  class Remover : public BlockVisitor {
   public:
    explicit Remover(BlockCensus& census) : census_(census) {}
    bool Enter(const void* block, std::size_t bytes) override;

   private:
    BlockCensus& census_;
  };
  class Marker : public BlockVisitor {
   public:
    Marker(BlockCensus& census, std::uint64_t epoch) : census_(census), epoch_(epoch) {}
    bool Enter(const void* block, std::size_t bytes) override;
    std::size_t bytes = 0;

   private:
    BlockCensus& census_;
    std::uint64_t epoch_;
  };
  class Measurer : public BlockVisitor {
   public:
    bool Enter(const void* block, std::size_t bytes) override;
    std::size_t bytes = 0;

   private:
    std::unordered_set<const void*> seen_;
  };

  // A block's references count the added values and the counted blocks that
  // point to it; it is counted while that is above 0.
  std::unordered_map<const void*, Entry> blocks_;
  std::size_t bytes_ = 0;
  std::uint64_t epoch_ = 0;
};

}  // namespace model
