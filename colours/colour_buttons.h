// The names of the colour panel's controls, row by row: the declaration,
// the window's layout and the tests take them from here.
#pragma once

#include <array>

namespace colours {

struct ColourRow {
  const char* label;  // "PAPER:", "BORDER:" or "INK:"
  // The buttons for Spectrum colours 0 to 7, left to right.
  std::array<const char*, 8> buttons;
  const char* bright;   // the row's BRIGHT box
  const char* keyword;  // "PAPER", "BORDER" or "INK"
};

inline constexpr ColourRow kPaperRow{"Label21",
                                     {"Command1", "Command2", "Command3", "Command4", "Command5",
                                      "Command6", "Command17", "Command7"},
                                     "Check1",
                                     "PAPER"};
inline constexpr ColourRow kBorderRow{"Label22",
                                      {"Command25", "Command24", "Command23", "Command22",
                                       "Command21", "Command20", "Command26", "Command19"},
                                      "Check4",
                                      "BORDER"};
inline constexpr ColourRow kInkRow{"Label23",
                                   {"Command8", "Command9", "Command10", "Command11", "Command12",
                                    "Command13", "Command18", "Command14"},
                                   "Check2",
                                   "INK"};

// The rows top to bottom, as the panel shows them.
inline constexpr std::array<ColourRow, 3> kColourRows{kPaperRow, kBorderRow, kInkRow};

}  // namespace colours
