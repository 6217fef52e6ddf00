// The screen widget: whole-pixel painting, coalesced repaints, pointer
// positions, buttons and shift keys, the implicit grab and the pointer shape.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTest>
#include <QWindow>
#include <vector>

#include "ui/qt/tests/support.h"
#include "ui/screen.h"

namespace ui::qt::testing {
namespace {

// Puts one screen control in a real window, gives its surface frames or its widget mouse events,
// and checks what comes out: grabbed pixels, paint events, reported positions and cursor shapes.
// The fixture's handlers append to one shared log in order of arrival. Tests that send events
// straight to the widget read the log from its start; the drag through the window reads it from
// its end. Tests that depend on exposure or on the window system's own routing call ShowActive
// first, while the others use the widget without showing it.
struct ScreenFixture : ::testing::Test {
  ScreenFixture()
      : window(platform.CreateWindow(
            {.name = "W",
             .controls = {{.kind = Kind::Screen,
                           .name = "Picture1",
                           .on = {.mouse_down = [this](const MouseEvent& e) { Log('d', e); },
                                  .mouse_move = [this](const MouseEvent& e) { Log('m', e); },
                                  .mouse_up = [this](const MouseEvent& e) { Log('u', e); }}}}})),
        screen(window.Get<ScreenControl>("Picture1")),
        widget(WidgetOf(window, "Picture1")) {}

  struct Reported {
    char what;
    MouseEvent event;
  };
  void Log(char what, const MouseEvent& event) { reported.push_back({what, event}); }

  // Members are initialised in this order: the platform creates the window, and the control and
  // widget are then looked up in it. Moving one up would use something not yet built.
  QtPlatform platform;
  Window& window;
  ScreenControl& screen;
  QWidget* widget;
  std::vector<Reported> reported;
};

TEST_F(ScreenFixture, PaintsEveryPixelAsATwoByTwoBlockWithoutSmoothing) {
  const Rgb grey{192, 192, 192}, red{255, 0, 0};
  std::vector<Rgb> frame(static_cast<std::size_t>(Screen::kWidth) * Screen::kHeight, grey);
  // Rows follow one another, so (10, 5) is index 5 * 256 + 10 = 1290 and must fill widget pixels
  // 20 to 21 across and 10 to 11 down.
  frame[5 * Screen::kWidth + 10] = red;
  frame.back() = red;  // (255, 175)
  screen.Surface().ShowFrame(frame, grey);
  const QImage shown = widget->grab().toImage();
  ASSERT_EQ(shown.size(), QSize(512, 352));
  for (QPoint p : {QPoint(20, 10), QPoint(21, 10), QPoint(20, 11), QPoint(21, 11), QPoint(510, 350),
                   QPoint(511, 351)}) {
    EXPECT_EQ(shown.pixelColor(p), QColor(255, 0, 0)) << p.x() << "," << p.y();
  }
  // One pixel beyond each side of the block. Smoothing would mix some red into these, so exact
  // grey is required.
  for (QPoint p : {QPoint(19, 10), QPoint(22, 10), QPoint(20, 9), QPoint(21, 12)}) {
    EXPECT_EQ(shown.pixelColor(p), QColor(192, 192, 192)) << p.x() << "," << p.y();
  }
}

// update(), not repaint(): frames shown one after the other (a fill's rows)
// must not paint the widget as many times.
TEST_F(ScreenFixture, ManyChangesAreRepaintedTogether) {
  struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) ++paints;
      return false;
    }
  } counter;
  ASSERT_TRUE(ShowActive(window));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&FormOf(window)));
  // Lets the paints caused by showing the window finish before the counter is installed.
  QTest::qWait(50);
  widget->installEventFilter(&counter);
  std::vector<Rgb> frame = screen.Surface().Pixels();
  // No events run inside this loop, so 256 requested updates can merge, whereas painting at once
  // would count up to 256.
  for (int x = 0; x < 256; ++x) {
    frame[100 * Screen::kWidth + x] = Rgb{0, 0, 0};
    screen.Surface().ShowFrame(frame, screen.Surface().Background());
  }
  EXPECT_TRUE(WaitFor([&] { return counter.paints > 0; }));
  // The wait above ends at the first paint; this one gives further paints time to be counted.
  QTest::qWait(20);
  EXPECT_LE(counter.paints, 2);
}

TEST_F(ScreenFixture, ReportsWholeScreenPixelsButtonsAndShiftKeys) {
  struct Case {
    Qt::MouseButton button;
    Qt::KeyboardModifiers keys;
    QPoint at;  // widget pixels, two per screen pixel
    int bit, shift;
    double x, y;
  };
  // Odd positions show the rounding: 201 / 2 = 100.5 gives 100, and 351 / 2 = 175.5 gives 175.
  // Shift alone is 1, Control with Alt is 6.
  const Case cases[] = {
      {Qt::LeftButton, {}, {201, 99}, kLeftButton, 0, 100, 49},
      {Qt::RightButton, Qt::ShiftModifier, {1, 1}, kRightButton, 1, 0, 0},
      {Qt::MiddleButton,
       Qt::ControlModifier | Qt::AltModifier,
       {511, 351},
       kMiddleButton,
       6,
       255,
       175},
  };
  for (const Case& c : cases) {
    reported.clear();
    QTest::mousePress(widget, c.button, c.keys, c.at);
    QTest::mouseMove(widget, c.at + QPoint(5, 0));
    QTest::mouseRelease(widget, c.button, c.keys, c.at);
    ASSERT_EQ(reported.size(), 3u);
    EXPECT_EQ(reported[0].what, 'd');
    EXPECT_EQ(reported[1].what, 'm');
    EXPECT_EQ(reported[2].what, 'u');
    // The move is sent without naming a button, yet must report the one still held.
    for (const Reported& r : reported) EXPECT_EQ(r.event.button, c.bit) << r.what;
    EXPECT_EQ(reported[0].event.shift, c.shift);
    EXPECT_EQ(reported[0].event.x, c.x);
    EXPECT_EQ(reported[0].event.y, c.y);
    // In the last case the move lands at 516, past the 512-pixel edge, and 258 is expected rather
    // than the last column, 255.
    EXPECT_EQ(reported[1].event.x, std::floor((c.at.x() + 5) / 2.0));
  }
}

// Through the window system, as a real drag: Qt keeps sending the moves of
// a held button to the widget where it went down.
TEST_F(ScreenFixture, MovesWhileHeldAreReportedOutsideTheScreen) {
  ASSERT_TRUE(ShowActive(window));
  QWindow* handle = FormOf(window).windowHandle();
  // Events go to the window's handle, so widget positions are first converted to the form's.
  const auto at = [&](QPoint p) { return widget->mapTo(&FormOf(window), p); };
  QTest::mousePress(handle, Qt::LeftButton, {}, at({20, 20}));
  QTest::mouseMove(handle, at({-7, 20}));
  QTest::mouseMove(handle, at({30, 360}));
  QTest::mouseRelease(handle, Qt::LeftButton, {}, at({30, 360}));
  // Only a minimum, because the checks count back from the end: two moves, then the release.
  ASSERT_GE(reported.size(), 4u);
  const Reported& left = reported[reported.size() - 3];
  const Reported& below = reported[reported.size() - 2];
  EXPECT_EQ(left.what, 'm');
  // Cutting off the fraction would give -3, and clamping to the screen 0.
  EXPECT_EQ(left.event.x, -4);  // floor(-3.5)
  EXPECT_EQ(left.event.button, kLeftButton);
  EXPECT_EQ(below.event.y, 180);
  EXPECT_EQ(reported.back().what, 'u');
  EXPECT_EQ(reported.back().event.y, 180);
}

TEST_F(ScreenFixture, PointerIsAPenUntilTheLogicSetsTheCrosshair) {
  // The control's value and the widget's real cursor are checked separately, since either could
  // change without the other.
  EXPECT_EQ(screen.PointerShape(), Pointer::Custom);
  EXPECT_EQ(widget->cursor().shape(), Qt::BitmapCursor);
  screen.SetPointerShape(Pointer::Crosshair);
  EXPECT_EQ(screen.PointerShape(), Pointer::Crosshair);
  EXPECT_EQ(widget->cursor().shape(), Qt::CrossCursor);
}

}  // namespace
}  // namespace ui::qt::testing
