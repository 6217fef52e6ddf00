// The names of the colour panel's controls, row by row: the declaration,
// the window's layout and the tests take them from here.
#pragma once

#include <array>

#include "texts/marker.h"

namespace colours {

struct ColourRow {
  const char* label;  // "PAPER:", "BORDER:" or "INK:"
  // The buttons for Spectrum colours 0 to 7, left to right.
  std::array<const char*, 8> buttons;
  const char* bright;  // the row's BRIGHT box
  // What a screen reader says for a button, %1 its colour: "PAPER %1",
  // "BORDER %1" or "INK %1".
  const char* spoken;
};

inline constexpr ColourRow kPaperRow{"Label21",
                                     {"Command1", "Command2", "Command3", "Command4", "Command5",
                                      "Command6", "Command17", "Command7"},
                                     "Check1",
                                     N_("PAPER %1")};
inline constexpr ColourRow kBorderRow{"Label22",
                                      {"Command25", "Command24", "Command23", "Command22",
                                       "Command21", "Command20", "Command26", "Command19"},
                                      "Check4",
                                      N_("BORDER %1")};
inline constexpr ColourRow kInkRow{"Label23",
                                   {"Command8", "Command9", "Command10", "Command11", "Command12",
                                    "Command13", "Command18", "Command14"},
                                   "Check2",
                                   N_("INK %1")};

// The grid the rows are declared in (ui::ControlSpec::group): each row's
// label in column 0, its buttons in columns 1 to 8, its BRIGHT box in 9.
inline constexpr char kColourRowsGroup[] = "ColourRows";
inline constexpr int kBrightColumn = 9;
// The INK row's FLASH box, beside its BRIGHT.
inline constexpr char kFlashBox[] = "CheckFlash";
inline constexpr int kFlashColumn = 10;
// The OVER tick of INK's strokes, above its FLASH box.
inline constexpr char kOverBox[] = "CheckOver";
inline constexpr int kOverColumn = kFlashColumn;

// The rows top to bottom, as the panel shows them.
inline constexpr std::array<ColourRow, 3> kColourRows{kPaperRow, kBorderRow, kInkRow};

}  // namespace colours
