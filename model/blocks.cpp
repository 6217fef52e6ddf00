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

}  // namespace model
