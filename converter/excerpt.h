// A short, printable piece of listing text for messages.
#pragma once

#include <string>
#include <string_view>

namespace converter {

// The text in double quotes: at most 40 characters of it (then "..."), bytes
// outside printable ASCII written as \xNN.
std::string Quoted(std::string_view text);

}  // namespace converter
