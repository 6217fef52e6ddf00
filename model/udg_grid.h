// UdgGrid: the UDG editor's cell grid, as part of the document.
// A placeholder: an empty struct for now, whose fields the main window's
// binding fills in. It stays a plain value compared field by field.
#pragma once

namespace model {

struct UdgGrid {
  friend bool operator==(const UdgGrid&, const UdgGrid&) = default;
};

}  // namespace model
