// The hidden 5-byte form that a Spectrum keeps after every number written in
// a BASIC line: the small-integer form (0, sign, low byte, high byte, 0) for
// whole values up to 65535, otherwise the floating form (exponent + 128, then
// a 32-bit mantissa whose top bit, always set, holds the sign instead).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace converter {

using NumberForm = std::array<std::uint8_t, 5>;

enum class NumberRange { kFits, kTooBig, kTooSmall };

struct EncodedNumber {
  NumberForm form{};
  NumberRange range = NumberRange::kFits;
};

// Where the decimal numeral that starts at text[from] ends: digits, a decimal
// point with digits (either part may be empty, not both), an exponent (E or
// e, an optional sign, at least one digit). from itself when none starts
// there.
std::size_t NumeralEnd(std::string_view text, std::size_t from);

// The small-integer form of a value from 0 to 65535.
NumberForm SmallIntegerForm(std::uint16_t value);

// The form of a decimal numeral as NumeralEnd takes it in. Never negative: a
// minus sign in BASIC is an operator. Whole values up to 65535 take the
// small-integer form; every other value the floating form nearest to it
// (a tie goes away from zero). Values that no 5-byte number holds come back
// with their range marked and no form.
EncodedNumber EncodeDecimal(std::string_view numeral);

}  // namespace converter
