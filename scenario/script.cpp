#include "scenario/script.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "ui/headless/headless_properties.h"
#include "ui/shortcut.h"
#include "ui/text_limit.h"

namespace scenario {

namespace {

bool Blank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view SkipBlanks(std::string_view s) {
  while (!s.empty() && Blank(s.front())) s.remove_prefix(1);
  return s;
}

// The next blank-separated word; `rest` keeps what follows it.
std::string_view NextWord(std::string_view& rest) {
  rest = SkipBlanks(rest);
  std::size_t end = 0;
  while (end < rest.size() && !Blank(rest[end])) ++end;
  std::string_view word = rest.substr(0, end);
  rest.remove_prefix(end);
  return word;
}

std::vector<std::string_view> Words(std::string_view rest) {
  std::vector<std::string_view> words;
  for (std::string_view word = NextWord(rest); !word.empty(); word = NextWord(rest)) {
    words.push_back(word);
  }
  return words;
}

// A word of the script in a message: quoted, escaped and kept short.
std::string Quoted(std::string_view word) {
  return "'" + Printable(word) + "'";
}

struct AnswerWordOf {
  const char* word;
  ui::Answer answer;
};

constexpr AnswerWordOf kAnswerWords[] = {
    {"ok", ui::kOk}, {"cancel", ui::kCancel}, {"retry", ui::kRetry},     {"yes", ui::kYes},
    {"no", ui::kNo}, {"save", ui::kSave},     {"discard", ui::kDiscard},
};

struct Grammar {
  const char* word;
  Verb verb;
  const char* usage;
  bool right = false;  // the right button's press, release or drag
};

constexpr Grammar kGrammar[] = {
    {"click", Verb::Click, "click NAME"},
    {"dblclick", Verb::DblClick, "dblclick NAME"},
    {"down", Verb::Down, "down X Y"},
    {"move", Verb::Move, "move X Y"},
    {"up", Verb::Up, "up X Y"},
    {"drag", Verb::Drag, "drag X1 Y1 X2 Y2"},
    {"rdown", Verb::Down, "rdown X Y", true},
    {"rup", Verb::Up, "rup X Y", true},
    {"rdrag", Verb::Drag, "rdrag X1 Y1 X2 Y2", true},
    {"type", Verb::Type, "type NAME TEXT"},
    {"typex", Verb::Type, "typex NAME ESCAPED-TEXT"},
    {"select", Verb::Select, "select NAME TEXT"},
    {"selectx", Verb::Select, "selectx NAME ESCAPED-TEXT"},
    {"scroll", Verb::Scroll, "scroll NAME VALUE"},
    {"answer", Verb::Answer, "answer ok|cancel|retry"},
    {"timer", Verb::Timer, "timer NAME N"},
    {"close", Verb::Close, "close WINDOW"},
    {"resize", Verb::Resize, "resize WINDOW WIDTH HEIGHT"},
    {"key", Verb::Key, "key [WINDOW] KEYS"},
};

class LineReader {
 public:
  LineReader(std::int64_t line, const Grammar& grammar) : line_(line), grammar_(grammar) {}

  [[noreturn]] void Fail(const std::string& why) const {
    throw ScriptError(line_, why + " (expected: " + grammar_.usage + ")");
  }

  void Count(const std::vector<std::string_view>& words, std::size_t n) const {
    if (words.size() != n) {
      Fail("'" + std::string(grammar_.word) + "' takes " + std::to_string(n) + " argument" +
           (n == 1 ? "" : "s") + ", not " + std::to_string(words.size()));
    }
  }

  double Coordinate(std::string_view word) const {
    double value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    const bool whole_word = end == word.data() + word.size();
    if (ec == std::errc::result_out_of_range && whole_word) Fail(Quoted(word) + " is out of range");
    if (ec != std::errc{} || !whole_word || !std::isfinite(value)) {
      Fail(Quoted(word) + " is not a number (digits, with a minus, point or exponent as in " +
           "12, -3.5 or 1e2; no plus sign)");
    }
    return value;
  }

  int Integer(std::string_view word) const {
    int value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    const bool whole_word = end == word.data() + word.size();
    if (ec == std::errc::result_out_of_range && whole_word) {
      Fail(Quoted(word) + " is out of range (-2147483648 to 2147483647)");
    }
    if (ec != std::errc{} || !whole_word) {
      Fail(Quoted(word) + " is not a whole number (digits, with a minus as in 12 or -3; " +
           "no plus sign)");
    }
    return value;
  }

  // NAME or Window.Control.
  void Name(std::string_view word, Action& action) const {
    const std::size_t dot = word.find('.');
    if (dot == std::string_view::npos) {
      action.control = word;
      return;
    }
    action.window = word.substr(0, dot);
    action.control = word.substr(dot + 1);
    if (action.window.empty() || action.control.empty() ||
        action.control.find('.') != std::string::npos) {
      Fail(Quoted(word) + " is not NAME or Window.Control");
    }
  }

 private:
  std::int64_t line_;
  const Grammar& grammar_;
};

Action ParseLine(std::int64_t line, std::string_view text);

// "pending N ACTION".
Action ParsePending(std::int64_t line, std::string_view rest) {
  constexpr Grammar kPending{"pending", Verb::Click, "pending N ACTION"};
  const LineReader reader(line, kPending);
  const std::string_view count = NextWord(rest);
  if (count.empty()) reader.Fail("no pump call number");
  const int call = reader.Integer(count);
  if (call < 1) reader.Fail("the pump's calls count from 1");
  rest = SkipBlanks(rest);
  if (rest.empty()) reader.Fail("no action");
  Action action = ParseLine(line, rest);
  if (action.pump_call > 0 || action.verb == Verb::Answer) {
    reader.Fail("the pending action is another pending or answer line");
  }
  action.pump_call = call;
  return action;
}

Action ParseLine(std::int64_t line, std::string_view text) {
  std::string_view rest = text;
  const std::string_view word = NextWord(rest);
  if (word == "pending") return ParsePending(line, rest);
  const auto grammar = std::find_if(std::begin(kGrammar), std::end(kGrammar),
                                    [&](const Grammar& g) { return word == g.word; });
  if (grammar == std::end(kGrammar)) {
    throw ScriptError(line, "unknown command " + Quoted(word));
  }
  const LineReader reader(line, *grammar);
  Action action;
  action.line = line;
  action.verb = grammar->verb;
  action.right = grammar->right;

  if (action.verb == Verb::Type || action.verb == Verb::Select) {
    const std::string_view name = NextWord(rest);
    if (name.empty()) reader.Fail("no control name");
    reader.Name(name, action);
    // Exactly one blank separates NAME from TEXT; the rest is TEXT.
    if (!rest.empty()) rest.remove_prefix(1);
    action.text = rest;
    if (word.back() == 'x') {
      try {
        action.text = Unescape(rest);
      } catch (const std::invalid_argument& error) {
        reader.Fail(error.what());
      }
    }
    return action;
  }

  const std::vector<std::string_view> words = Words(rest);
  switch (action.verb) {
    case Verb::Click:
    case Verb::DblClick:
      reader.Count(words, 1);
      reader.Name(words[0], action);
      break;
    case Verb::Down:
    case Verb::Move:
    case Verb::Up:
      reader.Count(words, 2);
      action.x1 = reader.Coordinate(words[0]);
      action.y1 = reader.Coordinate(words[1]);
      break;
    case Verb::Drag:
      reader.Count(words, 4);
      action.x1 = reader.Coordinate(words[0]);
      action.y1 = reader.Coordinate(words[1]);
      action.x2 = reader.Coordinate(words[2]);
      action.y2 = reader.Coordinate(words[3]);
      break;
    case Verb::Scroll:
      reader.Count(words, 2);
      reader.Name(words[0], action);
      action.number = reader.Integer(words[1]);
      break;
    case Verb::Timer:
      reader.Count(words, 2);
      reader.Name(words[0], action);
      action.number = reader.Integer(words[1]);
      if (action.number < 0) reader.Fail("a timer cannot fire a negative number of times");
      if (action.number > kMaxTimerTicks) {
        reader.Fail("a timer fires at most " + std::to_string(kMaxTimerTicks) + " times a line");
      }
      break;
    case Verb::Answer: {
      reader.Count(words, 1);
      std::string answer(words[0]);
      for (char& c : answer) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      const auto known = std::find_if(std::begin(kAnswerWords), std::end(kAnswerWords),
                                      [&](const AnswerWordOf& a) { return answer == a.word; });
      if (known == std::end(kAnswerWords)) {
        reader.Fail(Quoted(words[0]) + " is not an answer");
      } else {
        action.answer = known->answer;
      }
      break;
    }
    case Verb::Close:
      reader.Count(words, 1);
      if (words[0].find('.') != std::string_view::npos) reader.Fail("a window has no dot");
      action.window = words[0];
      break;
    case Verb::Resize:
      reader.Count(words, 3);
      if (words[0].find('.') != std::string_view::npos) reader.Fail("a window has no dot");
      action.window = words[0];
      action.number = reader.Integer(words[1]);
      action.height = reader.Integer(words[2]);
      break;
    case Verb::Key: {
      if (words.size() != 1 && words.size() != 2) {
        reader.Fail("'key' takes 1 or 2 arguments, not " + std::to_string(words.size()));
      }
      if (words.size() == 2) {
        if (words[0].find('.') != std::string_view::npos) reader.Fail("a window has no dot");
        action.window = words[0];
      }
      const std::optional<std::string> keys = ui::NormalKey(words.back());
      if (!keys) {
        reader.Fail(
            Quoted(words.back()) +
            " is no key combination (modifiers ctrl, alt, shift joined by + before "
            "a letter, digit or F1 to F12, as ctrl+z or ctrl+shift+z, or a lone letter, as p)");
      }
      action.text = *keys;
      break;
    }
    case Verb::Type:
    case Verb::Select:
      break;
  }
  return action;
}

// A control byte (a tab aside) has no place in a script line: as part of a
// name it would cut the messages that quote it, which stop at a NUL. The
// whole line is shown, escaped.
void RefuseControlBytes(std::int64_t line, std::string_view text) {
  const auto control = std::find_if(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\t') || byte == 0x7F;
  });
  if (control == text.end()) return;
  throw ScriptError(line, "the control byte " + Escape(std::string_view(&*control, 1)) +
                              " at byte " + std::to_string(control - text.begin() + 1) + " of '" +
                              Printable(text, 300) +
                              "' (typex and selectx take control bytes escaped, as \\xHH)");
}

int Button(const Action& action) {
  return action.right ? ui::kRightButton : ui::kLeftButton;
}

}  // namespace

void RunAction(const Action& action, ui::headless::HeadlessPlatform& platform,
               const std::string& main_window) {
  ui::headless::HeadlessWindow& window =
      platform.Window(action.window.empty() ? main_window : action.window);
  switch (action.verb) {
    case Verb::Click:
      window.Click(action.control);
      break;
    case Verb::DblClick:
      window.DblClick(action.control);
      break;
    case Verb::Down:
      window.MouseDown(action.x1, action.y1, Button(action));
      break;
    case Verb::Move:
      window.MouseMove(action.x1, action.y1);
      break;
    case Verb::Up:
      window.MouseUp(action.x1, action.y1, Button(action));
      break;
    case Verb::Drag:
      window.MouseDown(action.x1, action.y1, Button(action));
      window.MouseMove(action.x2, action.y2);
      window.MouseUp(action.x2, action.y2, Button(action));
      break;
    case Verb::Type:
      window.Type(action.control, action.text);
      break;
    case Verb::Select:
      window.Select(action.control, action.text);
      break;
    case Verb::Scroll:
      window.Scroll(action.control, action.number);
      break;
    case Verb::Answer:
      platform.QueueAnswer(action.answer);
      break;
    case Verb::Timer:
      window.FireTimer(action.control, action.number);
      break;
    case Verb::Close:
      window.UserClose();
      break;
    case Verb::Resize:
      window.UserResize(action.number, action.height);
      break;
    case Verb::Key:
      window.PressShortcut(action.text);
      break;
  }
}

ScriptError::ScriptError(std::int64_t line, const std::string& message)
    : std::runtime_error("line " + std::to_string(line) + ": " + message),
      line_(line),
      message_(message) {}

std::string GrammarText() {
  return R"(Script lines (# starts a comment; blank lines are ignored):
  click NAME            a click; a check box or option button changes first
  dblclick NAME         a double click
  down X Y              left button pressed on the screen at (X, Y)
  move X Y              pointer moved over the screen; the left button counts
                        as held after a down, until the up
  up X Y                left button released at (X, Y)
  drag X1 Y1 X2 Y2      down at (X1, Y1), move to (X2, Y2), up at (X2, Y2)
  rdown, rup, rdrag     the same with the right button
  type NAME TEXT        NAME takes the focus, its text becomes TEXT (the rest
                        of the line after one blank, as it stands), then it
                        loses the focus
  typex NAME TEXT       as type, with TEXT escaped as the printed values are
                        (\\ \r \n \t, and \xHH for any byte)
  select NAME TEXT      selects item TEXT of a list and runs its click handler
  selectx NAME TEXT     as select, with TEXT escaped
  scroll NAME VALUE     scroll bar NAME takes VALUE; its change handler runs
  answer WORD           the next message box is answered ok, cancel, retry,
                        yes, no, save or discard (unanswered boxes get ok, or
                        their first button when they have no OK)
  timer NAME N          timer NAME fires N times (at most )" +
         std::to_string(kMaxTimerTicks) + R"()
  close WINDOW          the user closes WINDOW with its close box
  resize WINDOW W H     the user drags WINDOW's frame to W x H pixels
  key KEYS              the user presses a key combination with the focus where
                        it is in the main window: ctrl+z, ctrl+y, ctrl+shift+z
                        (modifiers ctrl, alt, shift joined by + before a letter,
                        a digit or F1 to F12, in any letter case); the window's
                        shortcut runs, else the text box holding the focus cuts
                        (ctrl+x), copies (ctrl+c), pastes (ctrl+v) or selects
                        all (ctrl+a); other keys do nothing
  key WINDOW KEYS       the same in WINDOW (key Formsave ctrl+z)
  pending N LINE        LINE (any line above but answer) runs during the next
                        action, the N-th time pending events run in it (they
                        run between the rows of a fill, before each row after
                        the first)
NAME is a control of the main window, or Window.Control (Formsave.Text1).
TEXT may be empty, and may begin or end with blanks.
X and Y are screen pixels, y downwards, and may have fractions.

Lines end in LF or CR LF. A CR that ends no line, a control byte other than
a tab outside comments, and a byte-order mark at the start are refused.
Once the main window is closed, nothing may follow.
)";
}

std::vector<Action> ParseScript(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") {
    throw ScriptError(1,
                      "the script starts with a byte-order mark (EF BB BF): save it as "
                      "UTF-8 without one");
  }
  std::vector<Action> actions;
  std::int64_t line = 0;
  while (!text.empty()) {
    ++line;
    const std::size_t end = text.find('\n');
    std::string_view current = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!current.empty() && current.back() == '\r') current.remove_suffix(1);
    if (current.find('\r') != std::string_view::npos) {
      throw ScriptError(line, "a carriage return that ends no line: lines end in LF or CR LF");
    }
    const std::string_view content = SkipBlanks(current);
    if (content.empty() || content.front() == '#') continue;
    RefuseControlBytes(line, current);
    actions.push_back(ParseLine(line, content));
  }
  return actions;
}

void RunScript(const std::vector<Action>& actions, ui::headless::HeadlessPlatform& platform,
               const std::string& main_window) {
  ScriptRunner runner(platform, main_window);
  for (const Action& action : actions) {
    try {
      runner.Run(action);
    } catch (const ScriptError&) {
      throw;
    } catch (const std::exception& error) {
      throw ScriptError(action.line, Printable(error.what(), 300));
    }
  }
}

ScriptRunner::ScriptRunner(ui::headless::HeadlessPlatform& platform, std::string main_window)
    : platform_(platform), main_window_(std::move(main_window)) {}

void ScriptRunner::Run(const Action& action) {
  RefuseOnceClosed(action);
  if (action.pump_call > 0) {
    pending_.push_back(action);
  } else if (pending_.empty() || action.verb == Verb::Answer) {
    RunAction(action, platform_, main_window_);
  } else {
    RunWithPending(action);
  }
  NoteClosed(action.line);
}

void ScriptRunner::RefuseOnceClosed(const Action& action) const {
  if (closed_at_ != 0) {
    throw ScriptError(action.line, "the editor was closed at line " + std::to_string(closed_at_) +
                                       ": nothing can follow");
  }
}

void ScriptRunner::NoteClosed(std::int64_t line) {
  if (closed_at_ == 0 && !platform_.Window(main_window_).IsShown()) closed_at_ = line;
}

void ScriptRunner::RunWithPending(const Action& action) {
  std::vector<Action> pending = std::move(pending_);
  pending_.clear();
  std::stable_sort(pending.begin(), pending.end(),
                   [](const Action& a, const Action& b) { return a.pump_call < b.pump_call; });
  int calls = 0;
  std::size_t next = 0;
  std::optional<ScriptError> failed;
  // A pending action that fails is reported once the action around it has
  // ended: unwinding the editor's long operation would be the runner's doing.
  platform_.SetPendingEventsCallback([&] {
    ++calls;
    for (; next < pending.size() && pending[next].pump_call == calls; ++next) {
      if (failed) continue;
      try {
        RefuseOnceClosed(pending[next]);
        RunAction(pending[next], platform_, main_window_);
        NoteClosed(pending[next].line);
      } catch (const ScriptError& error) {
        failed.emplace(error);
      } catch (const std::exception& error) {
        failed.emplace(pending[next].line, Printable(error.what(), 300));
      }
    }
  });
  try {
    RunAction(action, platform_, main_window_);
  } catch (...) {
    platform_.SetPendingEventsCallback({});
    throw;
  }
  platform_.SetPendingEventsCallback({});
  if (failed) throw *failed;
  if (next < pending.size()) {
    throw ScriptError(pending[next].line,
                      "the pending action did not run: the event pump was called " +
                          std::to_string(calls) + " times during line " +
                          std::to_string(action.line));
  }
}

namespace {

void AppendHex(std::string& out, unsigned char byte) {
  constexpr char kHex[] = "0123456789ABCDEF";
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 0xF];
}

// U+0080 to U+009F: control characters that some terminals obey.
bool C1Control(std::string_view text, std::size_t at) {
  return static_cast<unsigned char>(text[at]) == 0xC2 && at + 1 < text.size() &&
         static_cast<unsigned char>(text[at + 1]) <= 0x9F;
}

}  // namespace

std::string Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const std::size_t length = ui::CharacterLength(text, i);
    if (byte == '\\') {
      out += "\\\\";
    } else if (byte == '\r') {
      out += "\\r";
    } else if (byte == '\n') {
      out += "\\n";
    } else if (byte == '\t') {
      out += "\\t";
    } else if (byte < 0x20 || byte == 0x7F || (byte >= 0x80 && length == 1)) {
      AppendHex(out, byte);
    } else if (C1Control(text, i)) {
      AppendHex(out, byte);
      AppendHex(out, static_cast<unsigned char>(text[i + 1]));
    } else {
      out.append(text.substr(i, length));
    }
    i += length;
  }
  return out;
}

std::string Printable(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return Escape(text);
  std::size_t cut = 0;
  while (cut < text.size()) {
    const std::size_t next = cut + ui::CharacterLength(text, cut);
    if (next > limit) break;
    cut = next;
  }
  return Escape(text.substr(0, cut)) + "... (" + std::to_string(text.size()) + " bytes)";
}

namespace {

std::string Number(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string AnswerWord(ui::Answer answer) {
  for (const AnswerWordOf& a : kAnswerWords) {
    if (a.answer == answer) return a.word;
  }
  return "ok";
}

const char* VerbWord(Verb verb, bool right) {
  for (const Grammar& grammar : kGrammar) {
    if (grammar.verb == verb && grammar.right == right) return grammar.word;
  }
  return "?";
}

}  // namespace

std::string FormatAction(const Action& action) {
  std::string line =
      action.pump_call > 0 ? "pending " + std::to_string(action.pump_call) + " " : "";
  const std::string name =
      action.window.empty() ? action.control : action.window + "." + action.control;
  const std::string word = VerbWord(action.verb, action.right);
  switch (action.verb) {
    case Verb::Click:
    case Verb::DblClick:
      return line + word + " " + name;
    case Verb::Down:
    case Verb::Move:
    case Verb::Up:
      return line + word + " " + Number(action.x1) + " " + Number(action.y1);
    case Verb::Drag:
      return line + word + " " + Number(action.x1) + " " + Number(action.y1) + " " +
             Number(action.x2) + " " + Number(action.y2);
    case Verb::Type:
    case Verb::Select:
      // Escape leaves well-formed UTF-8 without control characters as it is.
      if (Escape(action.text) == action.text) return line + word + " " + name + " " + action.text;
      return line + word + "x " + name + " " + Escape(action.text);
    case Verb::Scroll:
    case Verb::Timer:
      return line + word + " " + name + " " + std::to_string(action.number);
    case Verb::Answer:
      return line + word + " " + AnswerWord(action.answer);
    case Verb::Close:
      return line + word + " " + action.window;
    case Verb::Resize:
      return line + word + " " + action.window + " " + std::to_string(action.number) + " " +
             std::to_string(action.height);
    case Verb::Key: {
      std::string keys = action.text;
      for (char& c : keys) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      return line + word + " " + (action.window.empty() ? "" : action.window + " ") + keys;
    }
  }
  return line;
}

std::string Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    const char kind = i + 1 < text.size() ? text[i + 1] : '\0';
    ++i;
    switch (kind) {
      case '\\':
        out += '\\';
        break;
      case 'r':
        out += '\r';
        break;
      case 'n':
        out += '\n';
        break;
      case 't':
        out += '\t';
        break;
      case 'x': {
        unsigned value = 0;
        const char* first = text.data() + i + 1;
        const char* last = first + std::min<std::size_t>(2, text.size() - i - 1);
        const auto [end, ec] = std::from_chars(first, last, value, 16);
        if (ec != std::errc{} || end != first + 2) {
          throw std::invalid_argument("\\x needs two hexadecimal digits");
        }
        out += static_cast<char>(value);
        i += 2;
        break;
      }
      default:
        throw std::invalid_argument("a backslash starts no escape at byte " + std::to_string(i));
    }
  }
  return out;
}

std::string ScreenPpm(const ui::Screen& screen) {
  std::string ppm = "P6\n" + std::to_string(ui::Screen::kWidth) + " " +
                    std::to_string(ui::Screen::kHeight) + "\n255\n";
  ppm.reserve(ppm.size() + screen.Pixels().size() * 3);
  for (ui::Rgb pixel : screen.Pixels()) {
    ppm += static_cast<char>(pixel.r);
    ppm += static_cast<char>(pixel.g);
    ppm += static_cast<char>(pixel.b);
  }
  return ppm;
}

std::string InkText(const ui::Screen& screen) {
  std::string out;
  for (int y = 0; y < ui::Screen::kHeight; ++y) {
    for (int x = 0; x < ui::Screen::kWidth; ++x) {
      if (screen.Pixel(x, y) != screen.Background()) {
        out += std::to_string(x) + "," + std::to_string(y) + "\n";
      }
    }
  }
  return out;
}

std::string StateText(const std::vector<std::pair<std::string, std::string>>& fields,
                      const std::vector<ui::headless::ShownMessage>& messages,
                      const std::vector<std::string>& names) {
  std::string out;
  auto line = [&out](const std::string& name, const std::string& value) {
    out += name + "=" + Escape(value) + "\n";
  };
  if (names.empty()) {
    for (const auto& [name, value] : fields) line(name, value);
  }
  for (const std::string& wanted : names) {
    auto field = std::find_if(fields.begin(), fields.end(),
                              [&wanted](const auto& f) { return f.first == wanted; });
    if (field == fields.end()) throw std::runtime_error("no field " + wanted);
    line(field->first, field->second);
  }
  for (const auto& message : messages) {
    out += "message: " + Escape(message.title) + " | " + Escape(message.text) + "\n";
  }
  return out;
}

std::string ControlsText(const ui::headless::HeadlessWindow& window,
                         const std::vector<std::string>& names) {
  std::string out;
  auto print = [&out](const ui::headless::HeadlessControl& control, const std::string& only) {
    bool found = false;
    for (const auto& [property, value] : ui::headless::PropertiesOf(control)) {
      if (!only.empty() && property != only) continue;
      out += control.Spec().name + "." + property + "=" + Escape(value) + "\n";
      found = true;
    }
    if (!only.empty() && !found) {
      throw std::runtime_error(control.Spec().name + " has no property " + only);
    }
  };
  if (names.empty()) {
    for (const auto& control : window.Controls()) print(*control, "");
  }
  for (const std::string& name : names) {
    const std::size_t dot = name.find('.');
    print(window.Control(name.substr(0, dot)),
          dot == std::string::npos ? std::string() : name.substr(dot + 1));
  }
  return out;
}

}  // namespace scenario
