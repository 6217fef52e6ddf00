// What a LINE stroke costs on the headless window system as the listing
// grows: a press and a release that draw the segment and write it. With
// 100,000 strokes already written a stroke must cost at most twice what it
// costs on an empty listing.
#include <benchmark/benchmark.h>

#include "core/tramolux.h"
#include "ui/headless/headless_platform.h"

namespace {

struct LineEditor {
  LineEditor() : editor(platform), window(platform.Window("Tramolux")) {
    window.Show(false);
    window.Click("Check3");
    window.Click("Option10");
  }
  void Stroke() {
    window.MouseDown(10, 20);
    window.MouseUp(200, 150);
  }
  ui::headless::HeadlessPlatform platform;
  core::Tramolux editor;
  ui::headless::HeadlessWindow& window;
};

// One LINE stroke after state.range(0) strokes already written.
void BM_LineStroke(benchmark::State& state) {
  LineEditor line;
  for (int64_t i = 0; i < state.range(0); ++i) line.Stroke();
  for (auto _ : state) line.Stroke();
  state.SetItemsProcessed(state.iterations());
}
// A fixed number of timed strokes, so that the timed ones add little to the
// listing they are measured on.
BENCHMARK(BM_LineStroke)->Arg(0)->Arg(100'000)->Iterations(5000);

}  // namespace
