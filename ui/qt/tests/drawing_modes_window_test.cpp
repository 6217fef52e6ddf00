// The drawing modes in the real main window, driven by real mouse events.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <vector>

#include "core/tramolux.h"
#include "ui/qt/tests/support.h"
#include "ui/screen.h"

namespace ui::qt::testing {
namespace {

struct DrawingModes : ::testing::Test {
  DrawingModes() : editor(platform), window(editor.Window()) {}
  std::string Listing() { return window.Get<TextBox>("Text3").Text(); }
  Screen& Surface() { return window.Get<ScreenControl>("Picture1").Surface(); }
  // A click on the box or button of a check box or option button.
  void Tick(const char* name) {
    QWidget* widget = WidgetOf(window, name);
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(8, widget->height() / 2));
  }

  QtPlatform platform;
  core::Tramolux editor;
  Window& window;
};

TEST_F(DrawingModes, ADragInLineModeDrawsAndWritesTheSegment) {
  ASSERT_TRUE(ShowActive(window));
  Tick("Check3");
  Tick("Option10");
  ASSERT_TRUE(window.Get<CheckBox>("Check3").Value() == 1);
  ASSERT_TRUE(window.Get<OptionButton>("Option10").Value());
  // Two widget pixels a screen pixel: from (10, 10) to (30, 15).
  QWidget* screen = WidgetOf(window, "Picture1");
  QTest::mousePress(screen, Qt::LeftButton, {}, QPoint(21, 21));
  QTest::mouseMove(screen, QPoint(40, 25));
  QTest::mouseMove(screen, QPoint(61, 31));
  QTest::mouseRelease(screen, Qt::LeftButton, {}, QPoint(61, 31));
  const std::string segment = "\r\n14 PLOT 10,165: DRAW 20,-5: ";
  ASSERT_GE(Listing().size(), segment.size());
  EXPECT_EQ(Listing().substr(Listing().size() - segment.size()), segment);
  EXPECT_EQ(editor.DocumentInPlace().generator.LineModeSegments, 1);
  for (auto [x, y] : {std::pair{10, 10}, {20, 13}, {30, 15}}) {
    EXPECT_EQ(Surface().Pixel(x, y), (Rgb{0, 0, 0})) << x << "," << y;
  }
  // The widget shows it too, two pixels a pixel.
  EXPECT_TRUE(WaitFor([&] { return screen->grab().toImage().pixelColor(61, 31) == Qt::black; }));
}

// A freehand drag in PLOT mode: each move the widget reports is joined to the
// last, on the screen and in the listing.
TEST_F(DrawingModes, AFreehandDragInPlotModeDrawsAndWritesAConnectedPath) {
  ASSERT_TRUE(ShowActive(window));
  Tick("Check3");
  ASSERT_TRUE(window.Get<CheckBox>("Check3").Value() == 1);
  ASSERT_TRUE(window.Get<OptionButton>("Option1").Value());
  QWidget* screen = WidgetOf(window, "Picture1");
  QTest::mousePress(screen, Qt::LeftButton, {}, QPoint(21, 21));
  for (QPoint at : {QPoint(41, 21), QPoint(41, 21), QPoint(61, 41), QPoint(101, 61)}) {
    QTest::mouseMove(screen, at);
  }
  QTest::mouseRelease(screen, Qt::LeftButton, {}, QPoint(101, 61));
  EXPECT_TRUE(Listing().ends_with("\r\n16 PLOT 10,165: DRAW 10,0: DRAW 10,-10: DRAW 20,-10"))
      << Listing();
  EXPECT_FALSE(editor.Gesture().PlotButtonDown);
  for (auto [x, y] : {std::pair{15, 10}, {25, 15}, {40, 25}}) {
    EXPECT_EQ(Surface().Pixel(x, y), (Rgb{0, 0, 0})) << x << "," << y;
  }
  EXPECT_TRUE(WaitFor([&] { return screen->grab().toImage().pixelColor(51, 31) == Qt::black; }));
}

// Ctrl+Z with the focus in the code box, where a stroke leaves it, takes the
// last stroke back on the screen and in the listing, as the undo button
// does; the box has no undo of its own.
TEST_F(DrawingModes, CtrlZInTheCodeBoxUndoesTheLastStroke) {
  ASSERT_TRUE(ShowActive(window));
  Tick("Check3");
  QWidget* screen = WidgetOf(window, "Picture1");
  const auto drag = [&](QPoint from, QPoint to) {
    QTest::mousePress(screen, Qt::LeftButton, {}, from);
    QTest::mouseMove(screen, (from + to) / 2);
    QTest::mouseMove(screen, to);
    QTest::mouseRelease(screen, Qt::LeftButton, {}, to);
  };
  Tick("Option10");
  drag(QPoint(21, 21), QPoint(101, 61));  // LINE
  const std::string line = Listing();
  const std::vector<Rgb> pixels = Surface().Pixels();
  Tick("Option4");
  drag(QPoint(161, 21), QPoint(241, 101));  // BOX
  ASSERT_NE(Listing(), line);
  QWidget* box = WidgetOf(window, "Text3");
  ASSERT_TRUE(window.Get<TextBox>("Text3").HasFocus());
  QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Listing(), line);
  EXPECT_EQ(Surface().Pixels(), pixels) << "the BOX goes with its line";
  EXPECT_TRUE(window.Get<Control>("CommandRedo").Enabled());
  QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_NE(Listing(), line);
  EXPECT_NE(Surface().Pixels(), pixels);
}

// A long listing keeps its end in view as strokes add lines, while the user
// has it there; scrolled away to read, the view stays where the user put it.
TEST_F(DrawingModes, TheListingKeepsItsEndInViewUnlessTheUserScrolledAway) {
  ASSERT_TRUE(ShowActive(window));
  std::string lines;
  for (int n = 1; n <= 400; ++n) lines += "\r\n" + std::to_string(n) + " REM linea";
  ReplaceTextAsUser(window, "Text3", lines);
  auto* box = qobject_cast<QPlainTextEdit*>(WidgetOf(window, "Text3"));
  ASSERT_NE(box, nullptr);
  QScrollBar* bar = box->verticalScrollBar();
  Tick("Check3");
  Tick("Option10");  // LINE: the strokes fill long lines, wider than the box
  QWidget* screen = WidgetOf(window, "Picture1");
  const auto stroke = [&](int i) {
    QTest::mousePress(screen, Qt::LeftButton, {}, QPoint(20 + 4 * i, 20));
    QTest::mouseMove(screen, QPoint(60 + 4 * i, 60));
    QTest::mouseRelease(screen, Qt::LeftButton, {}, QPoint(60 + 4 * i, 60));
    QCoreApplication::processEvents();
  };
  // The last line is the one at the viewport's bottom.
  const auto end_shown = [&] {
    const QPoint bottom(1, box->viewport()->height() - 2);
    return box->cursorForPosition(bottom).blockNumber() == box->document()->blockCount() - 1;
  };
  for (int i = 0; i < 30; ++i) {
    stroke(i);
    ASSERT_TRUE(WaitFor([&] { return bar->value() == bar->maximum(); }))
        << "stroke " << i << " " << bar->value() << "/" << bar->maximum() << " caret "
        << box->textCursor().position() << " of " << box->document()->characterCount();
    EXPECT_TRUE(end_shown()) << "stroke " << i;
    EXPECT_EQ(box->horizontalScrollBar()->value(), 0) << "the line numbers in view";
  }
  ASSERT_GT(bar->maximum(), 0);
  bar->triggerAction(QAbstractSlider::SliderToMinimum);  // the user reads the start
  const std::string before = Listing();
  stroke(30);
  ASSERT_NE(Listing(), before);
  QCoreApplication::processEvents();
  EXPECT_EQ(bar->value(), 0);
  bar->triggerAction(QAbstractSlider::SliderToMaximum);  // and comes back to the end
  stroke(31);
  EXPECT_TRUE(WaitFor([&] { return bar->value() == bar->maximum(); }));
  EXPECT_TRUE(end_shown());
}

}  // namespace
}  // namespace ui::qt::testing
