// What the random user types into a text box: the texts that break naive
// number reading and text handling.
#pragma once

#include <string>

#include "scenario/random_rng.h"

namespace scenario::random {

// One typed text: empty or blank, numbers small, huge, negative, fractional,
// "1e400", "&HFFFF" and their kin, letters, Latin-1 bytes and other
// non-ASCII characters, control characters, and texts longer than the box
// takes (`max_length`, 0 for no limit). Never a "/": a name typed into a
// save dialog must not reach a folder outside the one the driver gives it.
std::string HostileText(Rng& rng, int max_length);

}  // namespace scenario::random
