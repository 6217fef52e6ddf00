// A full repaint of the simulated screen in the real window (Qt,
// offscreen): the whole 512 x 352 widget painted from the surface.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>

#include "core/tramolux.h"
#include "ui/qt/platform.h"

namespace {

void BM_ScreenFullRepaint(benchmark::State& state) {
  ui::qt::QtPlatform platform;
  core::Tramolux editor(platform);
  editor.Window().Show(false);
  QWidget& form = platform.FindQtWindow("Tramolux")->Widget();
  QWidget* screen = form.findChild<QWidget*>("Picture1");
  if (!QTest::qWaitForWindowExposed(&form) || screen == nullptr) {
    state.SkipWithError("the window did not show");
    return;
  }
  editor.EditDocument("lines", [](model::Drawing& d) {
    for (int x = 0; x < ui::Screen::kWidth; x += 3)
      d.canvas.DrawLine(x, 0, 255 - x, 175, {0, 0, 0});
  });
  QCoreApplication::processEvents();
  for (auto _ : state) screen->repaint();
  state.SetItemsProcessed(state.iterations() * ui::Screen::kWidth * ui::Screen::kHeight);
}
BENCHMARK(BM_ScreenFullRepaint);

}  // namespace
