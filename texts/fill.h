// Composed texts of the interface: a whole sentence with numbered places,
// so that each language orders the parts its own way. The pattern is the
// translated sentence, Fill(Tr("Ya existe el archivo %1."), {name}).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace texts {

// The pattern with %1 to %9 replaced by the values in that order. A place
// without a value, and a % not followed by a digit from 1 to 9, stay as
// written; values are put in as they are, never read as patterns.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace texts
