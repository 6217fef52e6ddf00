#include "model/listing.h"

#include <atomic>

namespace model {

namespace {

// The revisions handed out so far, by every listing.
std::atomic<std::uint64_t> last_revision{0};

}  // namespace

void Listing::Changed() {
  revision_ = ++last_revision;
}

ChunkedText& Listing::Writable(ListingPart part) {
  return part == ListingPart::kMain ? main_ : subroutines_;
}

const ChunkedText& Listing::Chunks(ListingPart part) const {
  return part == ListingPart::kMain ? main_ : subroutines_;
}

void Listing::Append(ListingPart part, std::string_view text) {
  if (text.empty()) return;
  Writable(part).Append(text);
  if (part == ListingPart::kMain) main_numbers_.Read(text);
  Changed();
}

void Listing::ReplaceByUser(ListingPart part, std::string_view text) {
  if (!Writable(part).Replace(text)) return;
  if (part == ListingPart::kMain) {
    main_numbers_.Clear();
    main_numbers_.Read(text);
  }
  Changed();
}

void Listing::Clear(ListingPart part) {
  if (Writable(part).Empty()) return;
  Writable(part).Clear();
  if (part == ListingPart::kMain) main_numbers_.Clear();
  Changed();
}

void Listing::Clear() {
  if (main_.Empty() && subroutines_.Empty()) return;
  main_.Clear();
  subroutines_.Clear();
  main_numbers_.Clear();
  Changed();
}

std::string Listing::Text(ListingPart part) const {
  return Chunks(part).Text();
}

std::string Listing::TextFrom(ListingPart part, std::size_t offset) const {
  return Chunks(part).TextFrom(offset);
}

std::size_t Listing::Length(ListingPart part) const {
  return Chunks(part).Size();
}

std::size_t Listing::FirstDifference(ListingPart part, const Listing& a, const Listing& b) {
  return ChunkedText::FirstDifference(a.Chunks(part), b.Chunks(part));
}

void Listing::VisitBlocks(BlockVisitor& visitor) const {
  main_.VisitBlocks(visitor);
  subroutines_.VisitBlocks(visitor);
  main_numbers_.VisitBlocks(visitor);
}

bool operator==(const Listing& a, const Listing& b) {
  return a.main_ == b.main_ && a.subroutines_ == b.subroutines_;
}

}  // namespace model
