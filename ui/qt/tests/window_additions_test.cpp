// Qt: the user resizing a window, its inner size, locked text boxes, and
// line breaks in message boxes.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "ui/qt/tests/support.h"

namespace ui::qt::testing {
namespace {

// Counts handler calls around three resizes: by the logic before showing, by the user, and by the
// logic while shown. Only the second may count.
TEST(QtWindowSize, TheUsersResizeRunsTheHandlerAndTheLogicsDoesNot) {
  QtPlatform platform;
  int resized = 0;
  Window& window = platform.CreateWindow({.name = "W", .resize = [&] { ++resized; }});
  window.Resize(300, 200);
  window.Show(false);
  ASSERT_TRUE(WaitFor([&] { return FormOf(window).isVisible(); }));
  // A wrong call could arrive late with a queued resize event, so events run for a while before
  // the count is checked.
  QTest::qWait(20);
  EXPECT_EQ(resized, 0);
  EXPECT_EQ(window.InnerWidth(), 300);
  EXPECT_EQ(window.InnerHeight(), 200);
  // What a drag of the frame does.
  FormOf(window).resize(420, 260);
  EXPECT_TRUE(WaitFor([&] { return resized == 1; })) << resized;
  EXPECT_EQ(window.InnerWidth(), 420);
  window.Resize(350, 220);  // the outer size, frame included
  QTest::qWait(20);
  EXPECT_EQ(resized, 1);
  EXPECT_EQ(window.Height(), 220);
  // Equal when the platform draws no frame, smaller when a title bar takes part of the height.
  EXPECT_LE(window.InnerHeight(), 220);
}

TEST(QtLockedTextBox, TypingChangesNothingButTheLogicCanWrite) {
  QtPlatform platform;
  Window& window = platform.CreateWindow(
      {.name = "W",
       .controls = {{.kind = Kind::TextBox, .name = "One", .caption = "uno", .locked = true},
                    {.kind = Kind::TextBox,
                     .name = "Many",
                     .caption = "varias\r\nlíneas",
                     .multi_line = true,
                     .locked = true}}});
  ASSERT_TRUE(ShowActive(window));
  // One-line and multi-line boxes are separate classes over different Qt widgets, so each is
  // tried.
  for (const char* name : {"One", "Many"}) {
    SCOPED_TRACE(name);
    TextBox& box = window.Get<TextBox>(name);
    const std::string text = box.Text();
    QWidget* widget = WidgetOf(window, name);
    // Puts the box in the state in which a user would type, so that the lock, not a lack of focus,
    // is what stops the keys.
    widget->setFocus();
    QTest::keyClicks(widget, "xyz");
    EXPECT_EQ(box.Text(), text);
    box.SetText("nuevo");
    EXPECT_EQ(box.Text(), "nuevo");
  }
}

TEST(QtMessageBox, ShowsCarriageReturnsAsLineBreaks) {
  QtPlatform platform;
  QString text;
  // MessageBox blocks until the box is closed, so the check is queued first and runs inside the
  // box's own event loop. The text is copied before reject() ends that loop and lets the call
  // return.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    text = box->text();
    box->reject();
  });
  platform.MessageBox("No es posible leer\r\rAsegúrese\r\nfin", "Advertencia - Prueba",
                      Buttons::RetryCancel, Icon::Exclamation);
  // Each lone CR becomes one break, so two give an empty line, while CR LF counts as a single
  // break and not two.
  EXPECT_EQ(text, "No es posible leer\n\nAsegúrese\nfin");
}

}  // namespace
}  // namespace ui::qt::testing
