// Text boxes: typing, the longest text in characters, positions in bytes.
#include <stdexcept>

#include "ui/contract/contract.h"

namespace ui::contract {
namespace {

template <class D>
using TextContract = Contract<D>;
TYPED_TEST_SUITE(TextContract, Drivers, DriverNames);

constexpr const char* kEmoji = "\xF0\x9F\x98\x80";  // U+1F600, four bytes

std::string Times(const std::string& text, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += text;
  return out;
}

// Typing: the box takes the focus, the last change sees the typed text,
// the box loses the focus when left.
TYPED_TEST(TextContract, TypingReplacesTheText) {
  Window* w = nullptr;
  ControlSpec box = this->Logged(Kind::TextBox, "Text1");
  box.caption = "10";
  box.on.change = [&] { this->log.push_back("change=" + w->Get<TextBox>("Text1").Text()); };
  w = &this->Open({box});
  this->driver.Type(*w, "Text1", "250");
  ASSERT_GE(this->log.size(), 3u);
  EXPECT_EQ(this->log.front(), "Text1.got");
  EXPECT_EQ(this->log[this->log.size() - 2], "change=250");
  EXPECT_EQ(this->log.back(), "Text1.lost");
  EXPECT_EQ(w->Get<TextBox>("Text1").Text(), "250");
  EXPECT_FALSE(w->Get<TextBox>("Text1").HasFocus());
}

// The limit counts characters and never splits one; it is the user's: the
// logic sets and appends beyond it.
TYPED_TEST(TextContract, TheLongestTextCountsCharactersAndOnlyForTheUser) {
  ControlSpec line = this->Logged(Kind::TextBox, "Text1");
  line.max_length = 5;
  ControlSpec multi = this->Logged(Kind::TextBox, "Text3");
  multi.max_length = 5;
  multi.multi_line = true;
  Window& w = this->Open({line, multi});
  const struct {
    std::string typed, kept;
  } cases[] = {
      {"abcdefg", "abcde"},
      {Times(kEmoji, 6), Times(kEmoji, 5)},
      {"\xC3\xB1"
       "a\xC3\xB1"
       "a\xC3\xB1"
       "a",
       "\xC3\xB1"
       "a\xC3\xB1"
       "a\xC3\xB1"},
      {"123", "123"},
  };
  for (const char* name : {"Text1", "Text3"}) {
    auto& box = w.Get<TextBox>(name);
    for (const auto& c : cases) {
      this->driver.Type(w, name, c.typed);
      EXPECT_EQ(box.Text(), c.kept) << name << " typed " << c.typed;
    }
    box.SetText("1234567");
    box.Append(kEmoji);
    EXPECT_EQ(box.Text(), std::string("1234567") + kEmoji) << name;
    EXPECT_EQ(box.MaxLength(), 5);
  }
}

// A locked box is the logic's: the user's typing changes nothing (the
// headless platform refuses the action), the logic's texts go in.
TYPED_TEST(TextContract, ALockedBoxTakesOnlyTheLogicsText) {
  ControlSpec locked = this->Logged(Kind::TextBox, "Text1");
  locked.caption = "ayuda";
  locked.locked = true;
  ControlSpec help = locked;
  help.name = "Text2";
  help.multi_line = true;
  Window& w = this->Open({locked, help});
  for (const char* name : {"Text1", "Text2"}) {
    try {
      this->driver.Type(w, name, "otra");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(w.Get<TextBox>(name).Text(), "ayuda") << name;
    w.Get<TextBox>(name).SetText("nueva");
    w.Get<TextBox>(name).Append("\r\nmas");
    EXPECT_EQ(w.Get<TextBox>(name).Text(), "nueva\r\nmas") << name;
  }
  for (const std::string& entry : this->log) EXPECT_EQ(entry.find("change"), std::string::npos);
}

// Positions are bytes of Text(): CR LF counts two, "ñ" two.
TYPED_TEST(TextContract, PositionsCountBytes) {
  ControlSpec multi = this->Logged(Kind::TextBox, "Text3");
  multi.multi_line = true;
  Window& w = this->Open({this->Logged(Kind::TextBox, "Text1"), multi});
  auto& line = w.Get<TextBox>("Text1");
  line.SetText("a\xC3\xB1z");
  EXPECT_EQ(line.Length(), 4u);
  line.SetCaret(3);
  EXPECT_EQ(line.Caret(), 3u);
  line.MoveCaretToEnd();
  EXPECT_EQ(line.Caret(), 4u);

  auto& code = w.Get<TextBox>("Text3");
  code.SetText("\r\n10 PLOT 1,2");
  EXPECT_EQ(code.Caret(), 0u);
  code.SetCaret(2);
  code.Append("\r\n20 REM \xC3\xB1");
  EXPECT_EQ(code.Text(), "\r\n10 PLOT 1,2\r\n20 REM \xC3\xB1");
  EXPECT_EQ(code.Length(), 24u);
  EXPECT_EQ(code.Caret(), 2u);  // an append leaves the caret
  code.Select(2, 100);
  EXPECT_EQ(code.SelectionLength(), 22u);
  code.MoveCaretToEnd();
  EXPECT_EQ(code.Caret(), 24u);
  EXPECT_EQ(code.SelectionLength(), 0u);
}

// Cutting the tail at a character's start: what an undo takes back from a
// code box. The kept text is
// byte for byte what it was, CR LF and characters beyond ASCII included,
// and appending after a cut goes on from there; no handler runs.
TYPED_TEST(TextContract, TruncateCutsTheTailAndAppendGoesOnFromThere) {
  for (const bool multi_line : {true, false}) {
    ControlSpec box = this->Logged(Kind::TextBox, "Text3");
    box.multi_line = multi_line;
    Window& w = this->Open({box}, multi_line ? "Multi" : "Single");
    TextBox& text = w.Get<TextBox>("Text3");
    const std::string start = multi_line ? "\r\n10 REM Año\r\n20 PLOT 1,2" : "Año 20 PLOT";
    text.SetText(start);
    text.Append(std::string(kEmoji) + "!");
    this->log.clear();
    text.Truncate(start.size());
    EXPECT_EQ(text.Text(), start);
    EXPECT_EQ(text.Length(), start.size());
    text.Truncate(start.size() + 10);  // beyond the end: nothing
    EXPECT_EQ(text.Text(), start);
    const std::size_t kept = multi_line ? 13 : 4;  // after "Año" and its line break
    text.Truncate(kept);
    EXPECT_EQ(text.Text(), start.substr(0, kept));
    text.Append(multi_line ? "\r\n30 CLS" : "x");
    EXPECT_EQ(text.Text(), start.substr(0, kept) + (multi_line ? "\r\n30 CLS" : "x"));
    text.MoveCaretToEnd();
    const std::size_t first = multi_line ? 2 : 1;  // a line break, a letter
    text.Truncate(first);
    EXPECT_EQ(text.Text(), start.substr(0, first));
    EXPECT_LE(text.Caret(), first);
    EXPECT_TRUE(this->log.empty()) << multi_line;
  }
}

// Only the user scrolls the view away from the end of a long text; the
// logic's appends leave that as it is, and MoveCaretToEnd or a new text take
// the view back. No handler runs.
TYPED_TEST(TextContract, TheUserScrollingAwayFromTheEndIsKnownUntilTheViewComesBack) {
  ControlSpec multi = this->Logged(Kind::TextBox, "Text3");
  multi.multi_line = true;
  Window& w = this->Open({this->Logged(Kind::TextBox, "Text1"), multi});
  auto& code = w.Get<TextBox>("Text3");
  const std::string lines = Times("\r\n10 REM linea", 500);
  code.SetText(lines);
  code.MoveCaretToEnd();
  this->log.clear();
  EXPECT_FALSE(code.ScrolledAway());
  code.Append("\r\n20 CLS");
  EXPECT_FALSE(code.ScrolledAway()) << "an append at the end";
  this->driver.ScrollText(w, "Text3", false);
  EXPECT_TRUE(code.ScrolledAway());
  code.Append("\r\n30 CLS");
  EXPECT_TRUE(code.ScrolledAway()) << "an append while the user reads";
  EXPECT_EQ(code.Caret(), lines.size()) << "the caret stays";
  this->driver.ScrollText(w, "Text3", true);
  EXPECT_FALSE(code.ScrolledAway()) << "back at the end";
  this->driver.ScrollText(w, "Text3", false);
  code.MoveCaretToEnd();
  EXPECT_FALSE(code.ScrolledAway()) << "the logic shows the end";
  this->driver.ScrollText(w, "Text3", false);
  code.SetText(lines);
  EXPECT_FALSE(code.ScrolledAway()) << "a new text";
  EXPECT_TRUE(this->log.empty());
  EXPECT_FALSE(w.Get<TextBox>("Text1").ScrolledAway());
}

}  // namespace
}  // namespace ui::contract
