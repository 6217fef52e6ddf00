// What one undo or redo costs on the headless window system, with the
// widgets presented: a LINE stroke taken back and brought again, on an
// empty listing and on one of 100,000 lines. At most 1 ms each.
#include <benchmark/benchmark.h>

#include <string>

#include "core/tramolux.h"
#include "ui/headless/headless_platform.h"

namespace {

// A listing of `lines` editor-like lines, as the user might have pasted it.
std::string Lines(int64_t lines) {
  std::string text;
  for (int64_t i = 1; i <= lines; ++i) {
    text += "\r\n" + std::to_string(i) + " PLOT 10,20: DRAW 30,-40: DRAW 5,5";
  }
  return text;
}

struct UndoEditor {
  explicit UndoEditor(int64_t lines) : editor(platform), window(platform.Window("Tramolux")) {
    window.Show(false);
    window.Click("Check3");
    if (lines > 0) window.Type("Text3", Lines(lines));
    window.Click("Option10");
    window.MouseDown(10, 20);
    window.MouseUp(200, 150);
  }
  ui::headless::HeadlessPlatform platform;
  core::Tramolux editor;
  ui::headless::HeadlessWindow& window;
};

void BM_UndoRedoStroke(benchmark::State& state) {
  UndoEditor e(state.range(0));
  for (auto _ : state) {
    e.editor.CommandUndo_Click();
    e.editor.CommandRedo_Click();
  }
  state.SetItemsProcessed(2 * state.iterations());  // an undo or a redo each
  state.SetLabel("per pair: an undo and a redo");
}
BENCHMARK(BM_UndoRedoStroke)->Arg(0)->Arg(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace
