// Scenario scripts: user actions replayed on the headless window system, one
// a line (GrammarText() says which), and the texts the runner writes about
// the result.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/headless/headless_platform.h"
#include "ui/platform.h"
#include "ui/screen.h"

namespace scenario {

enum class Verb {
  Click,
  DblClick,
  Down,
  Move,
  Up,
  Drag,
  Type,
  Select,
  Scroll,
  Answer,
  Timer,
  Close,
  Resize,
  Key
};

inline constexpr int kMaxTimerTicks = 100000;  // the most a timer line may fire

// The grammar of the script lines, for people: one line or more a verb, then
// what NAME, TEXT, X and Y are and which bytes are refused. The runner's
// usage prints it.
std::string GrammarText();

struct Action {
  std::int64_t line = 0;  // 1-based line of the script
  Verb verb = Verb::Click;
  std::string window;   // empty for the main window; the window to close
  std::string control;  // empty for the screen actions, close and key
  std::string text;     // type, select; key: the keys as ui::NormalShortcut spells them
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool right = false;  // down, up, drag: with the right button (rdown, rup, rdrag)
  int number = 0;      // scroll value, timer count, the width of a resize
  int height = 0;      // of a resize
  ui::Answer answer = ui::kOk;
  int pump_call = 0;  // above 0: a pending action, run at this call of the event pump
};

// A script line that cannot be read or run.
// Its message quotes the script's words as Printable() does.
class ScriptError : public std::runtime_error {
 public:
  ScriptError(std::int64_t line, const std::string& message);
  std::int64_t Line() const { return line_; }
  const std::string& Message() const { return message_; }

 private:
  std::int64_t line_;
  std::string message_;
};

// Reads a whole script; the first line that is not an action throws.
std::vector<Action> ParseScript(std::string_view text);

// The script line of an action (without its line break): type and select
// take their escaped forms where the text holds control characters or bytes
// that are no UTF-8.
std::string FormatAction(const Action& action);

// Runs the actions in order on the windows of `platform`; names without a
// window belong to `main_window`. The first action that fails throws a
// ScriptError with its line; the actions before it have taken effect.
void RunScript(const std::vector<Action>& actions, ui::headless::HeadlessPlatform& platform,
               const std::string& main_window);

// One action on the windows of `platform`, as the user does it; an answer
// is queued. Throws what the window throws when the action is refused.
// Pending actions are the business of ScriptRunner.
void RunAction(const Action& action, ui::headless::HeadlessPlatform& platform,
               const std::string& main_window);

// Runs a script line by line: answer lines queue their answer, pending lines
// wait for the next action, which runs with them hooked into the platform's
// pending events (between the steps of a fill, say; the callback is the
// runner's during that action only).
class ScriptRunner {
 public:
  ScriptRunner(ui::headless::HeadlessPlatform& platform, std::string main_window);

  // Throws what a refused action throws; a pending action that fails, or
  // does not run because the pump was not called often enough, throws a
  // ScriptError with the pending line's number. Once an action has closed
  // the main window, every further line throws a ScriptError.
  void Run(const Action& action);

 private:
  void RunWithPending(const Action& action);
  void RefuseOnceClosed(const Action& action) const;
  void NoteClosed(std::int64_t line);

  ui::headless::HeadlessPlatform& platform_;
  std::string main_window_;
  std::vector<Action> pending_;
  std::int64_t closed_at_ = 0;  // the line that ended the program
};

// A value on one output line: backslash, CR, LF and tab as \\ \r \n \t, other
// control characters (C1 ones included) and bytes that are no UTF-8 as
// \xHH; everything else byte for byte.
std::string Escape(std::string_view text);

// Escaped, and shortened to its first `limit` bytes (whole characters)
// with "..." and the full length when it is longer: for messages that quote
// what a script said.
std::string Printable(std::string_view text, std::size_t limit = 60);

// The text Escape wrote, and also \xHH for any byte; throws
// std::invalid_argument at a backslash that starts no escape.
std::string Unescape(std::string_view text);

// The screen as a binary PPM (P6, 256 x 176, 255 levels).
std::string ScreenPpm(const ui::Screen& screen);

// The ink pixels: one "x,y" line (screen pixels, y downwards) for every pixel
// whose colour differs from the background (the paper), row by row.
std::string InkText(const ui::Screen& screen);

// name=value lines, then one line "message: TITLE | TEXT" for every message
// box shown, in order (values, titles and texts escaped). With `names`, only
// the fields named, in that order; a name that is no field throws
// std::runtime_error.
std::string StateText(const std::vector<std::pair<std::string, std::string>>& fields,
                      const std::vector<ui::headless::ShownMessage>& messages,
                      const std::vector<std::string>& names = {});

// Name.property=value lines for the controls of a window: for each entry of
// `names` in order, all properties of the control Name, or only one for an
// entry Name.property; every control in the order of the declaration when
// `names` is empty. An unknown control or property throws std::runtime_error.
std::string ControlsText(const ui::headless::HeadlessWindow& window,
                         const std::vector<std::string>& names);

}  // namespace scenario
