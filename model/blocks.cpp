#include "model/blocks.h"

namespace model {

bool BlockCensus::Adder::Enter(const void* block, std::size_t bytes) {
  Entry& entry = census_.blocks_[block];
  if (entry.references++ > 0) return false;
  entry.bytes = bytes;
  census_.bytes_ += bytes;
  return true;
}

bool BlockCensus::Remover::Enter(const void* block, std::size_t) {
  const auto found = census_.blocks_.find(block);
  if (found == census_.blocks_.end()) return false;  // never added
  if (--found->second.references > 0) return false;
  census_.bytes_ -= found->second.bytes;
  census_.blocks_.erase(found);
  return true;
}

bool BlockCensus::Marker::Enter(const void* block, std::size_t) {
  const auto found = census_.blocks_.find(block);
  // A block the census does not hold may point to some it does.
  if (found == census_.blocks_.end()) return true;
  if (found->second.mark == epoch_) return false;
  found->second.mark = epoch_;
  bytes += found->second.bytes;
  return true;
}

bool BlockCensus::Measurer::Enter(const void* block, std::size_t block_bytes) {
  if (!seen_.insert(block).second) return false;
  bytes += block_bytes;
  return true;
}

}  // namespace model
