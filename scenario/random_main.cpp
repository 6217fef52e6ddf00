// random_actions: random user actions on the headless editor, every
// invariant checked after each; see the usage text.
#include <poll.h>
#include <signal.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "scenario/random_driver.h"
#include "scenario/random_journal.h"
#include "scenario/script.h"
#include "spectrum/rom.h"

namespace {

namespace fs = std::filesystem;
using scenario::random::DriverFailure;
using scenario::random::DriverOptions;
using scenario::random::DriverResult;

constexpr const char* kUsage =
    R"(usage: random_actions [--actions N] [--seed S|clock] [--time-limit SECONDS]
                      [--failure-script FILE] [--journal FILE] [--spectrum ROM|chosen]
       random_actions --replay SCRIPT [--time-limit SECONDS] [--spectrum ROM|chosen]

Runs N random user actions (1000 unless --actions says otherwise) on the
editor without a display, drawn from every control of every window shown at
that moment: clicks, double clicks, typing hostile texts, list choices,
scroll values, presses, moves, releases and drags on and off the screen,
timer ticks, message-box answers, closing windows, actions between the
rows of a fill (STOP above all). After every action it checks what
must always hold: no exception, at most SECONDS of processor time (1), the
fields in their ranges, the screen 256 x 176, the listings growing by whole
numbered lines only, and the file dialogs inside the run's throw-away folder
(the process works in a temporary folder that is removed afterwards).

The same seed gives the same actions; --seed clock takes one from the clock
and prints it. A failure prints the seed, the action's number and the script
that reproduces it, and writes that script to FILE (random_actions-failure.scn
in the current folder unless --failure-script says otherwise); a run that dies
(a crash, a sanitizer report, an action that never ends) is reported the same
way. --journal FILE writes every record of the run: "S SEED N" where a session
starts with action N, "A N LINE" before action N runs, "I LINE" for an answer
or pending line of that action, "D N" when its checks held. --replay SCRIPT runs a script (scenario script lines) in the same kind of
throw-away folder with the same checks.

--spectrum ROM gives every session's editor an embedded Spectrum on that ROM
("chosen": the one the editor would choose), which runs each listing as the
window does. Among the texts typed into the listing boxes are programs that
poke the system variables.

Exit status: 0 every check held; 1 a fault was found; 2 a bad command line or
a script that cannot be read.
)";

// An action that has not ended after this long is taken for a hang.
constexpr int kHangSeconds = 60;

// How the run's own process says it found a fault and reported it; the
// sanitizers end a process with status 1.
constexpr int kReportedFailure = 3;

struct Options {
  DriverOptions driver;
  bool seed_from_clock = false;
  std::string replay;
  std::string failure_script = "random_actions-failure.scn";
  std::string journal;
};

[[noreturn]] void UsageError(const std::string& message) {
  std::cerr << "random_actions: " << message << "\n" << kUsage;
  std::exit(2);
}

template <class Number>
Number NumberArgument(const std::string& option, const std::string& text) {
  Number value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size()) {
    UsageError(option + ": '" + text + "' is not a number");
  }
  return value;
}

Options ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) UsageError(arg + " needs a value");
      return argv[++i];
    };
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      std::exit(0);
    } else if (arg == "--actions") {
      options.driver.actions = NumberArgument<long>(arg, value());
      if (options.driver.actions < 0) UsageError("--actions: a negative number");
    } else if (arg == "--seed") {
      const std::string seed = value();
      options.seed_from_clock = seed == "clock";
      if (!options.seed_from_clock) options.driver.seed = NumberArgument<std::uint64_t>(arg, seed);
    } else if (arg == "--time-limit") {
      options.driver.time_limit_seconds = NumberArgument<double>(arg, value());
    } else if (arg == "--failure-script") {
      options.failure_script = value();
    } else if (arg == "--journal") {
      options.journal = fs::absolute(value()).string();
    } else if (arg == "--replay") {
      options.replay = value();
    } else if (arg == "--spectrum") {
      const std::string rom = value();
      options.driver.spectrum_rom = rom == "chosen" ? spectrum::ChosenRomPath() : rom;
      std::error_code ignored;
      if (rom == "chosen" && !fs::is_regular_file(options.driver.spectrum_rom, ignored)) {
        std::cerr << "random_actions: no ROM here (" << options.driver.spectrum_rom
                  << "): the sessions run without a Spectrum\n";
        options.driver.spectrum_rom.clear();
      }
    } else {
      UsageError("unknown argument " + arg);
    }
  }
  if (options.seed_from_clock) {
    options.driver.seed =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  }
  options.failure_script = fs::absolute(options.failure_script).string();
  return options;
}

void ReportFailure(const Options& options, const std::string& headline, const std::string& script) {
  std::ofstream(options.failure_script, std::ios::binary) << script;
  std::cerr << "random_actions: " << headline << "\n"
            << "The script that reproduces it (random_actions --replay " << options.failure_script
            << "):\n"
            << script << std::flush;
}

std::string FailureScript(const DriverFailure& failure) {
  std::string script = failure.script;
  std::istringstream what(failure.what);
  for (std::string line; std::getline(what, line);) script += "# fails: " + line + "\n";
  return script;
}

int Replay(const Options& options) {
  std::ifstream in(options.replay, std::ios::binary);
  if (!in) {
    std::cerr << "random_actions: cannot read " << options.replay << "\n";
    return 2;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::vector<scenario::Action> script;
  try {
    script = scenario::ParseScript(text.str());
  } catch (const scenario::ScriptError& error) {
    std::cerr << options.replay << ":" << error.Line() << ": " << error.Message() << "\n";
    return 2;
  }
  const DriverResult result = scenario::random::ReplayScript(script, options.driver);
  if (result.failure) {
    std::cerr << "random_actions: " << options.replay << ": action " << result.failure->action
              << ": " << result.failure->what << "\n";
    return 1;
  }
  std::cout << "random_actions: " << options.replay << ": " << result.actions
            << " actions, every check held\n";
  return 0;
}

// The journal's way to the supervising process. Records wait in a buffer
// until one that must be out before the action runs on: the action itself,
// and its answer and pending lines.
class JournalPipe {
 public:
  JournalPipe(int fd, const std::string& copy) : fd_(fd) {
    if (!copy.empty()) copy_.open(copy, std::ios::binary | std::ios::trunc);
  }
  void Add(const std::string& record) {
    buffer_ += record + "\n";
    if (record[0] == 'A' || record[0] == 'I') Flush();
  }
  void Flush() {
    if (copy_.is_open()) copy_ << buffer_ << std::flush;
    for (std::size_t written = 0; written < buffer_.size();) {
      const ssize_t n = write(fd_, buffer_.data() + written, buffer_.size() - written);
      if (n <= 0) break;
      written += static_cast<std::size_t>(n);
    }
    buffer_.clear();
  }

 private:
  int fd_;
  std::ofstream copy_;
  std::string buffer_;
};

// The run itself, in the child process; the journal goes to `fd`.
int RunChild(Options options, int fd) {
  auto pipe = std::make_shared<JournalPipe>(fd, options.journal);
  options.driver.journal = [pipe](const std::string& record) { pipe->Add(record); };
  const auto start = std::chrono::steady_clock::now();
  const DriverResult result = scenario::random::RunRandomActions(options.driver);
  pipe->Flush();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const std::string seed = "seed " + std::to_string(options.driver.seed);
  if (result.failure) {
    ReportFailure(
        options,
        seed + ", action " + std::to_string(result.failure->action) + ":\n" + result.failure->what,
        FailureScript(*result.failure));
    return kReportedFailure;
  }
  std::cout << "random_actions: " << result.actions << " actions in " << seconds << " s ("
            << static_cast<long>(static_cast<double>(result.actions) / std::max(seconds, 1e-9))
            << " actions a second), " << result.sessions << " sessions, the slowest action "
            << result.slowest_action << " with " << result.slowest_seconds
            << " s of processor time, " << seed << ": every check held\n";
  return 0;
}

// What the journal says when the run died on its own.
int ReportDeath(const Options& options, const std::string& journal, const std::string& how) {
  const scenario::random::JournalScript found = scenario::random::ScriptFromJournal(journal);
  std::string headline = "seed " + std::to_string(options.driver.seed) + ": the run " + how;
  if (found.last_action == 0) {
    headline += " before its first action";
  } else if (found.last_done) {
    headline += " after action " + std::to_string(found.last_action) + " (at its end)";
  } else {
    headline += " during action " + std::to_string(found.last_action);
  }
  ReportFailure(options, headline, found.script + "# fails: the run " + how + "\n");
  return 1;
}

// Reads the child's journal until it ends; keeps the last session's records.
// False when the child stayed silent for longer than an action may take.
bool ReadJournal(int fd, std::string& journal) {
  char buffer[65536];
  for (;;) {
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, kHangSeconds * 1000) == 0) return false;
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return true;
    // Only the part just read can hold the start of a new session.
    std::size_t from = journal.empty() ? 0 : journal.size() - 1;
    journal.append(buffer, static_cast<std::size_t>(n));
    std::size_t session = std::string::npos;
    for (std::size_t at; (at = journal.find("\nS ", from)) != std::string::npos; from = at + 1) {
      session = at;
    }
    if (session != std::string::npos) journal.erase(0, session + 1);
  }
}

int Supervise(const Options& options) {
  int fds[2];
  if (pipe(fds) != 0) {
    std::cerr << "random_actions: no pipe: " << strerror(errno) << "\n";
    return 1;
  }
  std::cout << std::flush;
  const pid_t child = fork();
  if (child < 0) {
    std::cerr << "random_actions: cannot fork: " << strerror(errno) << "\n";
    return 1;
  }
  if (child == 0) {
    close(fds[0]);
    const int status = RunChild(options, fds[1]);
    close(fds[1]);
    std::exit(status);
  }
  close(fds[1]);
  std::string journal;
  const bool ended = ReadJournal(fds[0], journal);
  close(fds[0]);
  if (!ended) kill(child, SIGKILL);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!ended) {
    return ReportDeath(
        options, journal,
        "stopped: an action did not end within " + std::to_string(kHangSeconds) + " s");
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return 0;
  if (WIFEXITED(status) && WEXITSTATUS(status) == kReportedFailure) return 1;
  const std::string how = WIFSIGNALED(status)
                              ? "died of signal " + std::to_string(WTERMSIG(status)) + " (" +
                                    strsignal(WTERMSIG(status)) + ")"
                              : "ended with exit status " + std::to_string(WEXITSTATUS(status));
  return ReportDeath(options, journal, how);
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = ParseOptions(argc, argv);
  if (!options.replay.empty()) return Replay(options);
  std::cout << "random_actions: " << options.driver.actions << " actions, seed "
            << options.driver.seed << (options.seed_from_clock ? " (from the clock)" : "") << "\n";
  return Supervise(options);
}
