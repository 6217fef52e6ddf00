// Running a listing's text on the embedded Spectrum: the converter reads it
// into the program a Spectrum keeps, the Spectrum runs that.
#pragma once

#include <optional>
#include <string_view>

#include "converter/listing_reader.h"
#include "spectrum/spectrum.h"

namespace spectrum {

struct ListingRun {
  converter::Problem problem;       // what the converter refused (message empty: none)
  std::optional<RunResult> result;  // empty when the listing was refused or not run
};

// The whole listing run as loaded from tape, from its first line.
ListingRun RunListing(Spectrum& spectrum, std::string_view listing, const Budget& budget = {});

// What the listing adds to the program that ran last, run on the machine as
// it stands (Spectrum::Extend); no result when the converter refused it or
// when it is not such an extension (then run the whole listing).
ListingRun ExtendListing(Spectrum& spectrum, std::string_view listing, const Budget& budget = {});

}  // namespace spectrum
