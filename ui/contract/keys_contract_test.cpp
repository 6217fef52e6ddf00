// The keyboard: window shortcuts wherever the focus is, text boxes without
// an undo of their own, and typing, cutting and pasting as changes.
#include <stdexcept>

#include "ui/contract/contract.h"

namespace ui::contract {
namespace {

template <class D>
class KeysContract : public Contract<D> {
 public:
  // The undo and redo keys of the editor, each writing its keys to the log.
  std::vector<Shortcut> UndoKeys(const std::string& window = "") {
    std::vector<Shortcut> keys;
    for (const char* combination : {"Ctrl+Z", "Ctrl+Y", "Ctrl+Shift+Z"}) {
      const std::string entry = window.empty() ? combination : window + " " + combination;
      keys.push_back({combination, [this, entry] { this->log.push_back(entry); }});
    }
    return keys;
  }

  // A text box whose change handler writes the text it sees.
  ControlSpec Box(const std::string& name, bool multi_line, Window*& window) {
    ControlSpec box = this->Logged(Kind::TextBox, name);
    box.multi_line = multi_line;
    box.on.change = [this, name, &window] {
      this->log.push_back("change=" + window->Get<TextBox>(name).Text());
    };
    return box;
  }

  // Presses, and keeps what the headless platform refuses out of the case.
  void TryShortcut(Window& window, const std::string& keys) {
    try {
      this->driver.PressShortcut(window, keys);
    } catch (const std::runtime_error&) {
    }
  }
};
TYPED_TEST_SUITE(KeysContract, Drivers, DriverNames);

TYPED_TEST(KeysContract, ShortcutsRunWhereverTheFocusIsAndLeaveItThere) {
  ControlSpec line = this->Logged(Kind::TextBox, "Text1");
  ControlSpec code = this->Logged(Kind::TextBox, "Text3");
  code.multi_line = true;
  Window& w = this->driver.Open({.name = "Main",
                                 .controls = {this->Logged(Kind::CommandButton, "Go"), line, code},
                                 .shortcuts = this->UndoKeys()});
  for (const char* holder : {"Go", "Text1", "Text3"}) {
    this->driver.Focus(w, holder);
    this->log.clear();
    this->driver.PressShortcut(w, "Ctrl+Z");
    this->driver.PressShortcut(w, "ctrl+y");
    this->driver.PressShortcut(w, "Shift+Ctrl+Z");
    EXPECT_EQ(this->log, (Log{"Ctrl+Z", "Ctrl+Y", "Ctrl+Shift+Z"})) << holder;
    EXPECT_TRUE(w.Find(holder)->HasFocus()) << holder;
  }
}

// The boxes keep no history: the undo and redo keys take nothing back,
// in a window with the shortcuts (they run) and in one without.
TYPED_TEST(KeysContract, TypedTextIsNotTakenBackByTheBox) {
  Window* with = nullptr;
  Window* without = nullptr;
  with = &this->driver.Open(
      {.name = "Main",
       .controls = {this->Box("Text1", false, with), this->Box("Text3", true, with)},
       .shortcuts = this->UndoKeys()});
  without = &this->driver.Open(
      {.name = "Other",
       .controls = {this->Box("Text1", false, without), this->Box("Text3", true, without)}});
  for (Window* w : {with, without}) {
    for (const char* name : {"Text1", "Text3"}) {
      this->driver.TypeKeys(*w, name, "abc");
      this->log.clear();
      for (const char* keys : {"Ctrl+Z", "Ctrl+Y", "Ctrl+Shift+Z"}) {
        this->driver.PressShortcut(*w, keys);
        EXPECT_EQ(w->Get<TextBox>(name).Text(), "abc") << w->Name() << "." << name << " " << keys;
      }
      EXPECT_EQ(this->log, w == with ? (Log{"Ctrl+Z", "Ctrl+Y", "Ctrl+Shift+Z"}) : Log{})
          << w->Name() << "." << name;
    }
  }
}

TYPED_TEST(KeysContract, KeysThatNameNoCombinationOrOneTwiceAreADeclarationFault) {
  Platform& platform = this->driver.GetPlatform();
  EXPECT_THROW(platform.CreateWindow({.name = "A", .shortcuts = {{"Ctrl+Meta+Z", {}}}}),
               std::logic_error);
  EXPECT_THROW(platform.CreateWindow(
                   {.name = "B", .shortcuts = {{"ctrl+shift+z", {}}, {"Shift+Ctrl+Z", {}}}}),
               std::logic_error);
  for (const char* letter : {"1", "Ctrl+P", "PL", ""}) {
    EXPECT_THROW(platform.CreateWindow({.name = "C", .letter_keys = {{letter, {}}}}),
                 std::logic_error)
        << letter;
  }
  EXPECT_THROW(platform.CreateWindow({.name = "D", .letter_keys = {{"p", {}}, {"P", {}}}}),
               std::logic_error);
}

// Keys go to the window that takes input: not to one under a modal window
// (whose own shortcuts run), not to one whose handlers were silenced.
TYPED_TEST(KeysContract, AWindowThatTakesNoInputRunsNoShortcut) {
  Window& w = this->driver.Open({.name = "Main",
                                 .controls = {this->Logged(Kind::CommandButton, "Go")},
                                 .shortcuts = this->UndoKeys("main")});
  Window& dialog = this->driver.GetPlatform().CreateWindow(
      {.name = "Dialog",
       .controls = {this->Logged(Kind::CommandButton, "Ok")},
       .shortcuts = {{"Ctrl+Y", [this] { this->log.push_back("dialog Ctrl+Y"); }}}});
  dialog.Show(true);
  this->driver.Settle();
  this->TryShortcut(w, "Ctrl+Z");
  this->driver.PressShortcut(dialog, "Ctrl+Y");
  dialog.Hide();
  this->driver.Settle();
  this->driver.PressShortcut(w, "Ctrl+Y");
  w.Silence();
  this->driver.PressShortcut(w, "Ctrl+Z");
  EXPECT_EQ(this->log, (Log{"dialog Ctrl+Y", "main Ctrl+Y"}));
}

// Typing is a change a keystroke, and the box loses the focus once, when
// the user leaves it: where a stretch of typing starts and ends.
TYPED_TEST(KeysContract, TypingRunsAChangeEachKeyAndOneLostFocusOnLeaving) {
  Window* w = nullptr;
  w = &this->Open({this->Box("Text1", false, w), this->Box("Text3", true, w),
                   this->Logged(Kind::CommandButton, "Go")});
  for (const char* name : {"Text1", "Text3"}) {
    this->driver.Focus(*w, name);
    this->log.clear();
    this->driver.TypeKeys(*w, name, "abc");
    this->driver.Focus(*w, "Go");
    EXPECT_EQ(this->log,
              (Log{"change=a", "change=ab", "change=abc", std::string(name) + ".lost", "Go.got"}));
  }
}

// A cut and a paste by keyboard are changes; a copy is none.
TYPED_TEST(KeysContract, CuttingAndPastingByKeyboardAreChanges) {
  Window* w = nullptr;
  w = &this->driver.Open({.name = "Main",
                          .controls = {this->Box("Text1", false, w), this->Box("Text3", true, w)},
                          .shortcuts = this->UndoKeys()});
  for (const char* name : {"Text1", "Text3"}) {
    auto& box = w->Get<TextBox>(name);
    box.SetText("10 PLOT 1,2");
    this->driver.Focus(*w, name);
    this->log.clear();
    box.Select(3, 5);
    this->driver.PressShortcut(*w, "Ctrl+C");
    box.Select(3, 5);
    this->driver.PressShortcut(*w, "Ctrl+X");
    EXPECT_EQ(this->driver.GetPlatform().ClipboardText(), "PLOT ") << name;
    box.MoveCaretToEnd();
    this->driver.PressShortcut(*w, "Ctrl+V");
    EXPECT_EQ(this->log, (Log{"change=10 1,2", "change=10 1,2PLOT "})) << name;
    EXPECT_TRUE(box.HasFocus()) << name;
  }
}

// A letter key runs where the focus is on a button, the screen or a locked
// box, and is typing in a box the user types in.
TYPED_TEST(KeysContract, LetterKeysRunAwayFromTheBoxesThatTypeThem) {
  Window* w = nullptr;
  ControlSpec shown = this->Logged(Kind::TextBox, "Text2");
  shown.locked = true;
  std::vector<Shortcut> letters;
  for (const char* letter : {"P", "l"}) {
    letters.push_back({letter, [this, letter] { this->log.push_back(letter); }});
  }
  w = &this->driver.Open(
      {.name = "Main",
       .controls = {this->Logged(Kind::CommandButton, "Go"), this->Logged(Kind::Screen, "Scr"),
                    shown, this->Box("Text1", false, w), this->Box("Text3", true, w)},
       .shortcuts = this->UndoKeys(),
       .letter_keys = letters});
  for (const char* holder : {"Go", "Scr", "Text2"}) {
    this->driver.Focus(*w, holder);
    this->log.clear();
    this->driver.PressShortcut(*w, "p");
    this->driver.PressShortcut(*w, "L");
    this->driver.PressShortcut(*w, "Q");  // declared by no one
    EXPECT_EQ(this->log, (Log{"P", "l"})) << holder;
    EXPECT_TRUE(w->Find(holder)->HasFocus()) << holder;
  }
  for (const char* name : {"Text1", "Text3"}) {
    this->driver.Focus(*w, name);
    this->log.clear();
    for (const char* letter : {"P", "L", "Q"}) this->driver.PressShortcut(*w, letter);
    EXPECT_EQ(this->log, (Log{"change=p", "change=pl", "change=plq"})) << name;
  }
}

}  // namespace
}  // namespace ui::contract
