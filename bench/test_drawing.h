// A drawing's listing for the benchmarks: a header, then lines of strokes.
#pragma once

#include <string>

namespace bench {

inline constexpr const char* kHeader =
    "\r\n10 REM dibujo\r\n20 BORDER 7: PAPER 7: INK 0: BRIGHT 0: CLS";

// A drawing of `lines` lines of strokes: lines, boxes, circles, INK changes.
inline std::string Drawing(int lines) {
  std::string listing = kHeader;
  for (int n = 0; n < lines; ++n) {
    const int x = 20 + (n * 37) % 200, y = 20 + (n * 53) % 130;
    listing += "\r\n" + std::to_string(30 + 10 * n);
    switch (n % 4) {
      case 0:
        listing += " PLOT " + std::to_string(x) + "," + std::to_string(y) + ": DRAW 30,-15";
        break;
      case 1:
        listing += " PLOT " + std::to_string(x) + "," + std::to_string(y) +
                   ": DRAW 0,-10: DRAW 20,0: DRAW 0,10: DRAW -20,0";
        break;
      case 2:
        listing += " CIRCLE " + std::to_string(x) + "," + std::to_string(y) + ",12";
        break;
      default:
        listing += " INK " + std::to_string(n % 7);
        break;
    }
  }
  return listing;
}

}  // namespace bench
