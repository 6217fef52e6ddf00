#include "spectrum/listing_run.h"

namespace spectrum {

ListingRun RunListing(Spectrum& spectrum, std::string_view listing, const Budget& budget) {
  const converter::ReadResult read = converter::ReadListing(listing);
  if (!read.problem.message.empty()) return {read.problem, std::nullopt};
  return {{}, spectrum.Run(read.program.bytes, read.program.first_line, budget)};
}

ListingRun ExtendListing(Spectrum& spectrum, std::string_view listing, const Budget& budget) {
  const converter::ReadResult read = converter::ReadListing(listing);
  if (!read.problem.message.empty()) return {read.problem, std::nullopt};
  return {{}, spectrum.Extend(read.program.bytes, budget)};
}

}  // namespace spectrum
