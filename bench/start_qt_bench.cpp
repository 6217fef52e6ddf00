// What the main window's start costs in Qt (offscreen): the platform, the
// editor with its window built, shown and exposed, the pending events
// handled, then all of it taken down and its deferred deletions done.
// Argument 0: the start alone, as the editor is before the Spectrum boots;
// 1: with the Spectrum started on the usual ROM as the program's start does
// once the window is up.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include "core/tramolux.h"
#include "ui/qt/platform.h"
#include "ui/qt/window.h"

namespace {

// Handles events until the window is on the (offscreen) screen; false when
// it never comes.
bool WaitUntilExposed(QWidget& form) {
  for (int round = 0; round < 1000; ++round) {
    if (form.windowHandle() != nullptr && form.windowHandle()->isExposed()) return true;
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return false;
}

void BM_QtWindowStart(benchmark::State& state) {
  const bool spectrum = state.range(0) != 0;
  for (auto _ : state) {
    {
      ui::qt::QtPlatform platform;
      core::Tramolux editor(platform);
      editor.Window().Show(false);
      if (!WaitUntilExposed(dynamic_cast<ui::qt::QtWindow&>(editor.Window()).Widget())) {
        state.SkipWithError("the main window did not show");
        return;
      }
      if (spectrum) {
        editor.StartUp("", core::SpectrumWaits::kBriefly);
        if (!editor.Spectrum().HasSpectrum()) {
          state.SkipWithError("no usable ROM for the Spectrum");
          return;
        }
      }
      QApplication::processEvents();
      QApplication::sendPostedEvents();
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}
BENCHMARK(BM_QtWindowStart)->ArgName("spectrum")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
