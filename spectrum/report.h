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
  // The report as the lower screen shows it once the ROM printed it, read
  // back from the display (UTF-8); empty when it was not printed.
  std::string printed;

  // As the original 48K ROM prints it: "0 OK, 238:21",
  // "B Integer out of range, 24:1". A code beyond R (a program can put any
  // into ERR_NR) has no message of its own: the ROM prints a token or a
  // character for it and the bytes that follow its messages, and that is
  // what `printed` holds, given as it is.
  std::string Text() const;
  // "0 OK" and "9 STOP statement" end a program as it means to end.
  bool Normal() const { return code == 0 || code == 9; }

  // The same report, however the ROM spells it.
  friend bool operator==(const Report& a, const Report& b) {
    return a.code == b.code && a.line == b.line && a.statement == b.statement;
  }
};

}  // namespace spectrum
