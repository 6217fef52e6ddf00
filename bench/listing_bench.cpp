// What the listing builder costs: an append must cost what it appends, not
// the length of the listing it grows.
#include <benchmark/benchmark.h>

#include "core/number_format.h"
#include "core/tramolux.h"
#include "ui/headless/headless_platform.h"

namespace {

// One numbered line appended to a listing that already holds state.range(0) lines.
void BM_AppendNumberedLine(benchmark::State& state) {
  ui::headless::HeadlessPlatform platform;
  core::Tramolux editor(platform);
  for (int64_t i = 0; i < state.range(0); ++i) {
    editor.AppendNumberedLine(" PLOT 100,100: DRAW 20,-5");
    editor.AdvanceLineNumber();
  }
  for (auto _ : state) {
    editor.AppendNumberedLine(" PLOT 100,100: DRAW 20,-5");
    editor.AdvanceLineNumber();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AppendNumberedLine)->Arg(0)->Arg(10'000)->Arg(100'000);

void BM_FormatNumber(benchmark::State& state) {
  double v = 10;
  for (auto _ : state) {
    benchmark::DoNotOptimize(core::FormatNumber(v));
    v += 2;
  }
}
BENCHMARK(BM_FormatNumber);

void BM_TextValue(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(core::TextValue(" 1 20.5e1x"));
}
BENCHMARK(BM_TextValue);

}  // namespace
