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
#include <unordered_map>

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

 private:
  struct Entry {
    std::size_t references = 0;
    std::size_t bytes = 0;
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
  // A block's references count the added values and the counted blocks that
  // point to it; it is counted while that is above 0.
  std::unordered_map<const void*, Entry> blocks_;
  std::size_t bytes_ = 0;
};

}  // namespace model
