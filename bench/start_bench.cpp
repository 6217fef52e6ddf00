// What the main window's start costs on the headless window system: the
// platform, the editor with its window built and shown, then both taken
// down again. Argument 0: the start alone, as the editor is before the
// Spectrum boots; 1: with the Spectrum started on the usual ROM as the
// program's start does once the window is up.
#include <benchmark/benchmark.h>

#include "core/tramolux.h"
#include "ui/headless/headless_platform.h"

namespace {

void BM_WindowStart(benchmark::State& state) {
  const bool spectrum = state.range(0) != 0;
  for (auto _ : state) {
    ui::headless::HeadlessPlatform platform;
    core::Tramolux editor(platform);
    editor.Window().Show(false);
    if (spectrum) {
      editor.StartUp("", core::SpectrumWaits::kBriefly);
      if (!editor.Spectrum().HasSpectrum()) {
        state.SkipWithError("no usable ROM for the Spectrum");
        return;
      }
    }
    benchmark::DoNotOptimize(&editor);
  }
}
BENCHMARK(BM_WindowStart)->ArgName("spectrum")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
