// The journal of a random run: one record a line, written as things happen,
// so that a run that dies (a crash, a sanitizer report) still leaves the
// script that reproduces it.
//   S SEED FIRST     a session begins; its first action is number FIRST
//   A N LINE         action N is about to run: LINE is its script line
//   I LINE           a pending or answer line belonging to the action before
//   D N              action N ran and every check held
#pragma once

#include <string>
#include <string_view>

namespace scenario::random {

struct JournalScript {
  std::string script;      // the last session's lines, each action after its own I lines
  long last_action = 0;    // the last action begun, 0 for none
  bool last_done = false;  // it ran and its checks held
  std::string seed;
};

JournalScript ScriptFromJournal(std::string_view journal);

}  // namespace scenario::random
