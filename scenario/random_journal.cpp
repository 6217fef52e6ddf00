#include "scenario/random_journal.h"

#include <vector>

namespace scenario::random {

JournalScript ScriptFromJournal(std::string_view journal) {
  JournalScript result;
  std::vector<std::string> lines;  // the session's script so far
  std::string action_line;         // the action begun last, its I lines not yet all read
  std::vector<std::string> inner;
  long first = 0;
  auto flush = [&] {
    if (action_line.empty()) return;
    lines.insert(lines.end(), inner.begin(), inner.end());
    lines.push_back(action_line);
    action_line.clear();
    inner.clear();
  };
  while (!journal.empty()) {
    const std::size_t end = journal.find('\n');
    const std::string_view record = journal.substr(0, end);
    journal.remove_prefix(end == std::string_view::npos ? journal.size() : end + 1);
    if (record.size() < 2) continue;
    const std::string_view rest = record.substr(2);
    switch (record[0]) {
      case 'S': {
        // A new session starts the editor afresh, so nothing gathered before it belongs in the
        // script.
        lines.clear();
        action_line.clear();
        inner.clear();
        const std::size_t blank = rest.find(' ');
        result.seed = std::string(rest.substr(0, blank));
        first =
            blank == std::string_view::npos ? 0 : std::stol(std::string(rest.substr(blank + 1)));
        break;
      }
      case 'A': {
        flush();
        const std::size_t blank = rest.find(' ');
        result.last_action = std::stol(std::string(rest.substr(0, blank)));
        result.last_done = false;
        action_line = blank == std::string_view::npos ? "" : std::string(rest.substr(blank + 1));
        break;
      }
      case 'I':
        inner.emplace_back(rest);
        break;
      case 'D':
        result.last_done = true;
        break;
      default:
        break;
    }
  }
  flush();
  result.script = "# random_actions --seed " + result.seed + ": the session from action " +
                  std::to_string(first) + " of the run\n";
  for (const std::string& line : lines) result.script += line + "\n";
  return result;
}

}  // namespace scenario::random
