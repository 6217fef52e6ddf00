// What a solid fill of the whole empty screen costs on the headless surface,
// writing its 176 rows of code: each run paints every pixel in the other of
// two inks, so every run fills the same 256 x 176 area.
#include <benchmark/benchmark.h>

#include "core/tramolux.h"
#include "ui/headless/headless_platform.h"

namespace {

void BM_SolidFillWholeScreenHeadless(benchmark::State& state) {
  ui::headless::HeadlessPlatform platform;
  core::Tramolux editor(platform);
  auto& window = platform.Window("Tramolux");
  window.Show(false);
  editor.PresetCodeGeneration(true);
  window.Click("Option5");
  for (auto _ : state) {
    editor.DocumentInPlace().attributes.InkPalette =
        editor.DocumentInPlace().attributes.InkPalette == 0 ? 2 : 0;
    window.MouseDown(128, 88);
    window.MouseUp(128, 88);
  }
  state.SetItemsProcessed(state.iterations() * 256 * 176);  // pixels
}
BENCHMARK(BM_SolidFillWholeScreenHeadless)->Unit(benchmark::kMillisecond);

}  // namespace
