// Generator: the generator's counters and its open line, as part of the document.
// A placeholder: an empty struct for now, whose fields the main window's
// binding fills in. It stays a plain value compared field by field.
#pragma once

namespace model {

struct Generator {
  friend bool operator==(const Generator&, const Generator&) = default;
};

}  // namespace model
