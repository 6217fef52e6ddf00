// Attributes: PAPER, INK, BORDER and the two BRIGHTs, as part of the document.
// A placeholder: an empty struct for now, whose fields the main window's
// binding fills in. It stays a plain value compared field by field.
#pragma once

namespace model {

struct Attributes {
  friend bool operator==(const Attributes&, const Attributes&) = default;
};

}  // namespace model
