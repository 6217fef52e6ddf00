// A handler that throws: the editor shows the error in a message box and
// goes on, whether the handler ran for a click, a timer or a screen press.
#include <gtest/gtest.h>

#include <QTest>
#include <stdexcept>

#include "ui/qt/tests/support.h"

namespace ui::qt::testing {
namespace {

TEST(QtHandlers, AnExceptionIsShownAndTheEditorGoesOn) {
  int clicks = 0, ticks = 0, presses = 0;
  // Counts before it throws, so the failing call is included in the totals checked below. Only the
  // first call for each counter throws.
  const auto fail_first = [](int& count, const char* what) {
    if (++count == 1) throw std::runtime_error(what);
  };
  QtPlatform platform;
  Window& window = platform.CreateWindow(
      {.name = "W",
       .controls = {
           {.kind = Kind::CommandButton,
            .name = "Command1",
            .caption = "Guardar",
            .on = {.click = [&] { fail_first(clicks, "sin papel"); }}},
           {.kind = Kind::Timer,
            .name = "Timer1",
            .enabled = false,
            .interval_ms = 10,
            .on = {.timer = [&] { fail_first(ticks, "reloj parado"); }}},
           {.kind = Kind::Screen, .name = "Picture1", .on = {.mouse_down = [&](const MouseEvent&) {
                                                        fail_first(presses, "pantalla rota");
                                                      }}}}});
  BoxAnswerer answerer;
  ASSERT_TRUE(ShowActive(window));
  // The timer starts disabled so that it can't fire before the answerer exists and the window is
  // shown.
  window.Get<Timer>("Timer1").SetEnabled(true);
  // The first tick throws, so reaching three proves that the timer kept running after its error.
  // Waiting here also makes the timer's box the first one recorded.
  ASSERT_TRUE(WaitFor([&] { return ticks >= 3; }));
  // In the first round both handlers throw; in the second both return normally.
  for (int i = 0; i < 2; ++i) {
    QTest::mouseClick(WidgetOf(window, "Command1"), Qt::LeftButton);
    QTest::mouseClick(WidgetOf(window, "Picture1"), Qt::LeftButton, {}, QPoint(20, 20));
  }
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(presses, 2);
  // One box for each handler, as later calls don't throw. The size must hold before the entries
  // are indexed, and they follow the order of the failures: timer, button, screen.
  ASSERT_EQ(answerer.shown.size(), 3u);
  for (const auto& [title, text] : answerer.shown) {
    EXPECT_TRUE(title.startsWith("Advertencia - ")) << title.toStdString();
  }
  EXPECT_TRUE(answerer.shown[0].second.contains("reloj parado"));
  EXPECT_TRUE(answerer.shown[1].second.contains("sin papel"));
  EXPECT_TRUE(answerer.shown[2].second.contains("pantalla rota"));
}

}  // namespace
}  // namespace ui::qt::testing
