// What the document and its history cost: a snapshot, a stroke with and
// without history, an undo or redo, and the memory a thousand strokes keep,
// on an empty listing and on one of 100,000 lines.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/drawing.h"
#include "model/history.h"

namespace {

constexpr ui::Rgb kInk{0, 0, 215};
constexpr ui::Rgb kPicture{0, 140, 0};

std::string LineText(std::int64_t number) {
  return "\r\n" + std::to_string(number) + " PLOT " + std::to_string(number % 256) +
         ",20: DRAW 30,40";
}

// A document as a long session leaves it: a template over the whole screen
// and `lines` lines in the main listing.
model::Drawing Document(std::int64_t lines) {
  model::Drawing drawing;
  drawing.canvas.SetTemplate(std::make_shared<const ui::Image>(ui::SolidImage(256, 176, kPicture)));
  std::string text;
  for (std::int64_t n = 1; n <= lines; ++n) text += LineText(n * 10);
  drawing.listing.Append(model::ListingPart::kMain, text);
  drawing.code_generation = true;
  return drawing;
}

// A LINE stroke: its pixels (a few tiles) and its line.
void Stroke(model::Drawing& drawing, std::int64_t n) {
  const int x = static_cast<int>(n % 200), y = static_cast<int>(n % 130);
  drawing.canvas.DrawLine(x, y, x + 40, y + 30, kInk);
  drawing.listing.Append(model::ListingPart::kMain, LineText(1'000'000 + n * 10));
}

// Copying the document right after a stroke (timed: the copy alone).
void BM_SnapshotAfterStroke(benchmark::State& state) {
  model::Drawing drawing = Document(state.range(0));
  std::optional<model::Drawing> snapshot = drawing;
  std::int64_t n = 0;
  for (auto _ : state) {
    Stroke(drawing, ++n);  // writes past the last snapshot: copies what it touches
    const auto start = std::chrono::steady_clock::now();
    snapshot = drawing;
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    benchmark::DoNotOptimize(snapshot);
  }
}
BENCHMARK(BM_SnapshotAfterStroke)->Arg(0)->Arg(100'000)->UseManualTime();

// A stroke on a document no history holds: every write in place.
void BM_StrokeWithoutHistory(benchmark::State& state) {
  model::Drawing drawing = Document(state.range(0));
  std::int64_t n = 0;
  for (auto _ : state) Stroke(drawing, ++n);
}
BENCHMARK(BM_StrokeWithoutHistory)->Arg(0)->Arg(100'000);

// A stroke as one step: the transaction's snapshot, the stroke's copies on
// write, the comparison and the commit with its byte count.
void BM_StrokeAsAStep(benchmark::State& state) {
  model::Drawing drawing = Document(state.range(0));
  model::History<model::Drawing> history(drawing);
  std::int64_t n = 0;
  for (auto _ : state) {
    model::Transaction<model::Drawing> step(history, drawing, "LINE");
    Stroke(drawing, ++n);
  }
  state.counters["steps"] = static_cast<double>(history.UndoSteps());
}
BENCHMARK(BM_StrokeAsAStep)->Arg(0)->Arg(100'000);

// Appending a stroke's text right after a snapshot (the last chunk shared).
void BM_AppendAfterSnapshot(benchmark::State& state) {
  model::Listing listing = Document(state.range(0)).listing;
  std::optional<model::Listing> snapshot;
  std::int64_t n = 0;
  for (auto _ : state) {
    snapshot = listing;
    listing.Append(model::ListingPart::kMain, LineText(1'000'000 + ++n * 10));
  }
}
BENCHMARK(BM_AppendAfterSnapshot)->Arg(0)->Arg(100'000);

// One undo or one redo, in turn, among 100 stroke steps.
void BM_UndoRedo(benchmark::State& state) {
  model::Drawing drawing = Document(state.range(0));
  model::History<model::Drawing> history(drawing);
  for (std::int64_t n = 1; n <= 100; ++n) {
    model::Transaction<model::Drawing> step(history, drawing, "LINE");
    Stroke(drawing, n);
  }
  bool undo = true;
  for (auto _ : state) {
    if (!(undo ? history.Undo(drawing) : history.Redo(drawing))) state.SkipWithError("no step");
    undo = !undo;
  }
}
BENCHMARK(BM_UndoRedo)->Arg(0)->Arg(100'000);

// What a renderer does after an undo: the tiles that differ from the
// picture shown, copied into the frame; and where the listing shown and the
// undone one first differ.
void BM_PresentAfterUndo(benchmark::State& state) {
  model::Drawing drawing = Document(state.range(0));
  model::History<model::Drawing> history(drawing);
  for (std::int64_t n = 1; n <= 10; ++n) {
    model::Transaction<model::Drawing> step(history, drawing, "LINE");
    Stroke(drawing, n);
  }
  std::vector<ui::Rgb> frame = drawing.canvas.Frame();
  model::Drawing shown = drawing;
  bool undo = true;
  for (auto _ : state) {
    undo ? history.Undo(drawing) : history.Redo(drawing);
    undo = !undo;
    for (model::TilePosition tile : model::Canvas::DifferingTiles(shown.canvas, drawing.canvas)) {
      drawing.canvas.CopyTileTo(tile, frame);
    }
    benchmark::DoNotOptimize(
        model::Listing::FirstDifference(model::ListingPart::kMain, shown.listing, drawing.listing));
    shown = drawing;
  }
}
BENCHMARK(BM_PresentAfterUndo)->Arg(0)->Arg(100'000);

std::size_t HeapInUse() {
  return mallinfo2().uordblks;
}

// What 1,000 strokes cost with history against without: the history's own
// count of what it holds that the document does not share, and the heap in
// use (glibc's count of allocated bytes) after the strokes, both against
// the same strokes without history.
void BM_ThousandStrokesMemory(benchmark::State& state) {
  for (auto _ : state) {
    const auto strokes = [&](bool with_history) {
      const std::size_t before = HeapInUse();
      model::Drawing drawing = Document(state.range(0));
      std::optional<model::History<model::Drawing>> history;
      if (with_history) history.emplace(drawing);
      for (std::int64_t n = 1; n <= 1000; ++n) {
        if (history) {
          model::Transaction<model::Drawing> step(*history, drawing, "LINE");
          Stroke(drawing, n);
        } else {
          Stroke(drawing, n);
        }
      }
      const std::size_t heap = HeapInUse() - before;
      return std::pair{heap, history ? history->UnsharedBytes() : 0};
    };
    const auto [heap_without, none] = strokes(false);
    const auto [heap_with, unshared] = strokes(true);
    benchmark::DoNotOptimize(none);
    state.counters["history_unshared_MB"] = static_cast<double>(unshared) / (1 << 20);
    state.counters["heap_without_MB"] = static_cast<double>(heap_without) / (1 << 20);
    state.counters["heap_with_MB"] = static_cast<double>(heap_with) / (1 << 20);
    state.counters["heap_more_MB"] =
        (static_cast<double>(heap_with) - static_cast<double>(heap_without)) / (1 << 20);
  }
}
BENCHMARK(BM_ThousandStrokesMemory)
    ->Arg(0)
    ->Arg(100'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
