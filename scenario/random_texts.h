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

// A program that pokes a byte of the system variables (23552-23733) with
// 0, 128 or 255, as a listing box takes it, sometimes with a stroke's
// statements after it: what the embedded Spectrum must survive.
std::string SystemVariablePoke(Rng& rng);

}  // namespace scenario::random
