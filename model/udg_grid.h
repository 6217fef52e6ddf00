// The 8 x 8 grid of the UDG editor: a byte a row, top row first, the
// leftmost cell the highest bit (128), as POKE USR CHR$ takes them.
#pragma once

#include <array>
#include <cstdint>

namespace model {

struct UdgGrid {
  std::array<std::uint8_t, 8> rows{};

  // Row 1-8, bit value 128-1.
  bool Cell(int row, int bit_value) const { return (rows[row - 1] & bit_value) != 0; }
  void Toggle(int row, int bit_value) { rows[row - 1] ^= static_cast<std::uint8_t>(bit_value); }
  void Fill(bool set) { rows.fill(set ? 0xFF : 0x00); }

  bool operator==(const UdgGrid&) const = default;
};

}  // namespace model
