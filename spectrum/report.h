// The report a Spectrum prints when a program or command ends.
#pragma once

#include <string>

namespace spectrum {

struct Report {
  // The report's number: ERR_NR + 1, so 0 for "0 OK", 1-9 for reports 1-9,
  // 10-27 for the reports A-R.
  int code = 0;
  int line = 0;       // PPC: the line it ended on; 0 for a command typed in
  int statement = 0;  // SUBPPC: the statement in that line

  // As the original 48K ROM prints it: "0 OK, 238:21",
  // "B Integer out of range, 24:1". A code beyond R prints its character
  // and "Unknown report".
  std::string Text() const;
  // "0 OK" and "9 STOP statement" end a program as it means to end.
  bool Normal() const { return code == 0 || code == 9; }

  friend bool operator==(const Report&, const Report&) = default;
};

}  // namespace spectrum
