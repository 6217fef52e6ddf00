// Text boxes: the listing's CR LF text byte for byte, appends at the end
// only, byte positions, and what the user types.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <string>
#include <vector>

#include "ui/qt/tests/support.h"

namespace ui::qt::testing {
namespace {

// Exercises a real text box from both sides: text set or appended through TextBox is compared with
// what Qt's document holds, and keys typed into the widget are read back through TextBox. Each
// test builds its own boxes, one-line or multi-line, and the change handler counts its calls in a
// shared counter. TextBox measures in UTF-8 bytes with CR LF as two, while Qt's document counts
// UTF-16 units with a paragraph break as one, so expected numbers differ between the two sides.
// Tests that type call ShowActive first.
struct Box {
  explicit Box(bool multi_line, int max_length = 0)
      : window(platform.CreateWindow({.name = "W",
                                      .controls = {{.kind = Kind::TextBox,
                                                    .name = "Text3",
                                                    .multi_line = multi_line,
                                                    .max_length = max_length,
                                                    .on = {.change = [this] { ++changes; }}}}})),
        box(window.Get<TextBox>("Text3")),
        widget(WidgetOf(window, "Text3")) {}
  // The cast is unchecked, so call this only on a box built with multi_line true.
  QPlainTextEdit* Edit() { return static_cast<QPlainTextEdit*>(widget); }

  // Declared before the platform so that the counter exists before the window whose handler
  // increments it, and is destroyed after the platform.
  int changes = 0;
  QtPlatform platform;
  Window& window;
  TextBox& box;
  QWidget* widget;
};

TEST(QtTextBox, MultiLineReturnsItsTextExactlyAsAppended) {
  struct Case {
    std::vector<std::string> appends;
    int lines;  // as the box shows them
  };
  const Case cases[] = {
      {{"\r\n10 PLOT 1,2", "\r\n20 DRAW 3,4: DRAW 5,6"}, 3},
      {{"\r\n30 REM Ñandú ¡OJO!"}, 2},
      {{"a\r", "\nb"}, 2},  // a CR LF split over two appends is one line break
      {{" 9100\r\n", " 9200\r\n"}, 3},
      {{"x\ny", "\rz"}, 3},  // lone LF and CR are kept as they came
      {{""}, 1},
  };
  for (const Case& c : cases) {
    Box b(true);
    std::string expected;
    for (const std::string& text : c.appends) {
      b.box.Append(text);
      expected += text;
    }
    EXPECT_EQ(b.box.Text(), expected);
    // Length counts bytes, not letters: each accented letter in the REM case adds two.
    EXPECT_EQ(b.box.Length(), expected.size());
    EXPECT_EQ(b.Edit()->document()->blockCount(), c.lines) << expected;
    // Appending from the program must not look like an edit by the user.
    EXPECT_EQ(b.changes, 0);
  }
}

TEST(QtTextBox, AppendInsertsAtTheEndWithoutRewriting) {
  Box b(true);
  std::string listing;
  for (int line = 10; line <= 5000; line += 10)
    listing += "\r\n" + std::to_string(line) + " PLOT 1,2";
  b.box.SetText(listing);
  struct Change {
    int position, removed, added;
  };
  std::vector<Change> changes;
  // Connected after SetText, so that only the append is recorded. Rewriting the whole text would
  // show up as removed characters or a position before the end.
  QObject::connect(b.Edit()->document(), &QTextDocument::contentsChange,
                   [&changes](int position, int removed, int added) {
                     changes.push_back({position, removed, added});
                   });
  // characterCount includes the document's closing paragraph separator, hence the minus one.
  const int end = b.Edit()->document()->characterCount() - 1;
  b.box.Append("\r\n5010 DRAW 3,4");
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].position, end);
  EXPECT_EQ(changes[0].removed, 0);
  // 15 bytes go in: two for CR LF and 13 for "5010 DRAW 3,4". Qt counts 1 + 13 = 14.
  EXPECT_EQ(changes[0].added, 14);  // the CR LF is one paragraph break
  EXPECT_EQ(b.box.Text(), listing + "\r\n5010 DRAW 3,4");
}

// Positions are byte offsets into Text(), a line break two of them.
TEST(QtTextBox, PositionsAreByteOffsetsWithCrLfAsTwo) {
  const std::string text = "\r\n10 PLOT 1,2\r\n20 REM ñu\r\n";
  for (bool multi_line : {true, false}) {
    Box b(multi_line);
    const std::string shown = multi_line ? text : "10 REM ñu ¡x";
    b.box.SetText(shown);
    EXPECT_EQ(b.box.Caret(), 0u);
    // Runs up to and including size(), the position after the last byte; reading shown[p] there is
    // valid and yields a null character.
    for (std::size_t p = 0; p <= shown.size(); ++p) {
      const bool inside_break = p > 0 && shown[p - 1] == '\r' && shown[p] == '\n';
      // UTF-8 continuation bytes have the form 10xxxxxx. The caret cannot stand between the two
      // bytes of ñ, nor between CR and LF, so those offsets are skipped.
      const bool inside_sequence = p < shown.size() && (shown[p] & 0xC0) == 0x80;
      if (inside_break || inside_sequence) continue;
      b.box.SetCaret(p);
      EXPECT_EQ(b.box.Caret(), p) << "multi-line " << multi_line;
    }
    // Multi-line: CR LF and "10 " make 5, then 8 + 2 + 2 = 12. One line: "10 " makes 3, then "REM
    // ñu" is 7 bytes because ñ takes two.
    const std::size_t start = multi_line ? 5 : 3;  // "PLOT 1,2\r\n20" / "REM ñu"
    const std::size_t length = multi_line ? 12 : 7;
    b.box.Select(start, length);
    EXPECT_EQ(b.box.SelectionLength(), length);
    b.box.MoveCaretToEnd();
    EXPECT_EQ(b.box.Caret(), shown.size());
    EXPECT_EQ(b.box.SelectionLength(), 0u);
  }
  Box b(true);
  b.box.SetText(text);
  b.box.Select(5, 12);
  // Qt separates selected paragraphs with U+2029, so the 12 bytes come back as 11 characters.
  EXPECT_EQ(b.Edit()->textCursor().selectedText(), QString("PLOT 1,2") + QChar(0x2029) + "20");
}

TEST(QtTextBox, AppendLeavesTheCaretWhereItWas) {
  Box b(true);
  b.box.SetText("\r\n10 PLOT 1,2");
  // The end is the hard case: by default a Qt text cursor standing where text is inserted moves
  // along with it.
  b.box.MoveCaretToEnd();
  const std::size_t end = b.box.Caret();
  b.box.Append("\r\n20 PLOT 3,4");
  EXPECT_EQ(b.box.Caret(), end);
  b.box.SetCaret(4);
  b.box.Append("\r\n30 PLOT 5,6");
  EXPECT_EQ(b.box.Caret(), 4u);
}

TEST(QtTextBox, WhatTheUserTypesIsReadBackWithCrLf) {
  Box b(true);
  ASSERT_TRUE(ShowActive(b.window));
  b.box.SetText("\r\n10 PLOT 1,2");
  b.box.MoveCaretToEnd();
  b.widget->setFocus();
  QTest::keyClicks(b.widget, ": DRAW 3,4");
  QTest::keyClick(b.widget, Qt::Key_Return);
  QTest::keyClicks(b.widget, "20 CLS");
  EXPECT_EQ(b.box.Text(), "\r\n10 PLOT 1,2: DRAW 3,4\r\n20 CLS");
  // Typing does raise the change event, unlike Append.
  EXPECT_GT(b.changes, 0);
  b.box.Append("\r\n30 CLS");  // the logic goes on from what the user left
  EXPECT_EQ(b.box.Text(), "\r\n10 PLOT 1,2: DRAW 3,4\r\n20 CLS\r\n30 CLS");
  EXPECT_EQ(b.box.Length(), b.box.Text().size());
}

TEST(QtTextBox, OneLineBoxTakesNoMoreThanItsLongestText) {
  Box b(false, 4);
  ASSERT_TRUE(ShowActive(b.window));
  EXPECT_EQ(b.box.MaxLength(), 4);
  b.box.SetText("");
  b.widget->setFocus();
  QTest::keyClicks(b.widget, "123456");
  EXPECT_EQ(b.box.Text(), "1234");
  // One change for each accepted key; the refused 5 and 6 add none.
  EXPECT_EQ(b.changes, 4);
}

// The one-line box's menu copies and pastes, but takes nothing back: the
// editor keeps the one history.
TEST(QtTextBox, TheLineBoxMenuOffersNoUndoOfItsOwn) {
  Box line(false);
  ASSERT_TRUE(ShowActive(line.window));
  // Gives the box something to undo, so that the missing entries cannot be put down to an empty
  // history.
  QTest::keyClicks(line.widget, "abc");
  emit line.widget->customContextMenuRequested(line.widget->rect().center());
  QMenu* menu = nullptr;
  ASSERT_TRUE(WaitFor([&menu] {
    return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr;
  }));
  // Each entry shows its key after a tab.
  QStringList keys;
  // Entries without a key, separators among them, yield an empty string here.
  for (const QAction* action : menu->actions()) keys << action->text().section('\t', 1);
  // Everything needed is read before close(), so the checks below do not depend on the menu still
  // existing.
  const bool opens_with_separator = menu->actions().front()->isSeparator();
  menu->close();
  // The expected text is built from Qt's standard keys, since the combinations and their names
  // vary with platform and language.
  const auto key = [](QKeySequence::StandardKey standard) {
    return QKeySequence(standard).toString(QKeySequence::NativeText);
  };
  const std::string shown = keys.join(' ').toStdString();
  EXPECT_TRUE(keys.contains(key(QKeySequence::Copy))) << shown;
  EXPECT_TRUE(keys.contains(key(QKeySequence::Paste))) << shown;
  EXPECT_FALSE(keys.contains(key(QKeySequence::Undo))) << shown;
  EXPECT_FALSE(keys.contains(key(QKeySequence::Redo))) << shown;
  EXPECT_FALSE(opens_with_separator);
}

}  // namespace
}  // namespace ui::qt::testing
