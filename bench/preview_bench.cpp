// A pointer move while a stroke's button is held, in the Qt window
// (offscreen): the preview of the figure the release would draw, worked out
// and repainted. Two far positions take turns, so that every move replaces
// a large preview by another (the old and the new bounds are repainted).
// Budget: 2 ms a move at the largest factor.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <stdexcept>

#include "core/tramolux.h"
#include "ui/qt/platform.h"
#include "ui/qt/window.h"

namespace {

void SendMouse(QWidget* widget, QEvent::Type type, QPoint at) {
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)),
                    type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, {});
  QCoreApplication::sendEvent(widget, &event);
}

// The mode's option button, the press and the two positions the moves take
// turns at, in screen pixels.
void BM_PreviewMove(benchmark::State& state, const char* mode, QPoint press, QPoint a, QPoint b) {
  ui::qt::QtPlatform platform;
  core::Tramolux editor(platform);
  ui::Window& window = editor.Window();
  QWidget& form = dynamic_cast<ui::qt::QtWindow&>(window).Widget();
  window.Show(false);
  QWidget* screen = form.findChild<QWidget*>("Picture1");
  if (!QTest::qWaitForWindowExposed(&form) || screen == nullptr) {
    state.SkipWithError("the window did not show");
    return;
  }
  editor.EditDocument("lines", [](model::Drawing& d) {
    for (int x = 0; x < ui::Screen::kWidth; x += 3)
      d.canvas.DrawLine(x, 0, 255 - x, 175, {0, 0, 0});
  });
  window.Get<ui::OptionButton>(mode).SetValue(true);
  auto& control = window.Get<ui::ScreenControl>("Picture1");
  control.SetZoom(ui::Screen::kMaxZoom);
  QApplication::processEvents();
  const int factor = control.Zoom();
  state.counters["factor"] = factor;
  SendMouse(screen, QEvent::MouseButtonPress, press * factor);
  QApplication::processEvents();
  bool first = true;
  for (auto _ : state) {
    SendMouse(screen, QEvent::MouseMove, (first ? a : b) * factor);
    first = !first;
    QApplication::processEvents();
  }
  if (!window.Get<ui::ScreenControl>("Picture1").Surface().HasPreview())
    state.SkipWithError("no preview was shown");
  SendMouse(screen, QEvent::MouseButtonRelease, b * factor);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_PreviewMove, line, "Option10", QPoint(0, 0), QPoint(255, 175), QPoint(255, 0))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PreviewMove, box, "Option4", QPoint(1, 1), QPoint(254, 174), QPoint(200, 170))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PreviewMove, circle, "Option3", QPoint(128, 88), QPoint(215, 88),
                  QPoint(41, 88))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
