// What a solid fill of the whole empty screen costs in the Qt main window
// (offscreen), from the real press to the last repaint: the press paints
// the first of its 176 rows and the event loop, when idle, each of the
// others; what was drawn shows at most once a frame, the screen and, with
// code generation on (argument 1), the growing listing. Every run
// starts from an empty listing and paints every pixel in the other of two
// inks. (main() is in qt_bench_main.cpp.)
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTest>

#include "core/tramolux.h"
#include "ui/qt/platform.h"

namespace {

void BM_SolidFillWholeScreenQt(benchmark::State& state) {
  ui::qt::QtPlatform platform;
  core::Tramolux editor(platform);
  ui::Window& window = editor.Window();
  window.Show(false);
  QWidget& form = platform.FindQtWindow("Tramolux")->Widget();
  QWidget* screen = form.findChild<QWidget*>("Picture1");
  if (!QTest::qWaitForWindowExposed(&form) || screen == nullptr) {
    state.SkipWithError("the main window did not show");
    return;
  }
  editor.PresetCodeGeneration(state.range(0) != 0);
  window.Get<ui::OptionButton>("Option5").SetValue(true);
  ui::TextBox& listing = window.Get<ui::TextBox>("Text3");
  ui::Screen& surface = window.Get<ui::ScreenControl>("Picture1").Surface();
  for (auto _ : state) {
    state.PauseTiming();
    listing.SetText("");
    editor.DocumentInPlace().attributes.InkPalette =
        editor.DocumentInPlace().attributes.InkPalette == 0 ? 2 : 0;
    QCoreApplication::processEvents();
    state.ResumeTiming();
    // The middle of the screen, whatever zoom the display left it at.
    QTest::mouseClick(screen, Qt::LeftButton, {}, screen->rect().center());
    while (editor.Screen().FillRunning()) QCoreApplication::processEvents();
    QCoreApplication::processEvents();  // the last rows' repaint
  }
  // A press that missed the screen would measure nothing.
  if (surface.Pixel(255, 175) == surface.Background()) state.SkipWithError("the fill did not run");
  state.SetItemsProcessed(state.iterations() * 256 * 176);  // pixels
}
BENCHMARK(BM_SolidFillWholeScreenQt)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
