// What the size line costs the editor: measuring the program again after a
// stroke appends its line, on an empty listing and on one of 100,000 lines
// (the cost must not grow with the listing), and the size of what the save
// writes, main listing and subroutines together.
#include <benchmark/benchmark.h>

#include <string>

#include "converter/program_measure.h"

namespace {

constexpr std::string_view kStroke = "\r\n1230 PLOT 10,20: DRAW 30,-40";

// A listing as the editor writes it: lines of strokes after CR LF, their
// numbers going round 1 to 9999 as a long session's would repeat.
std::string StrokeListing(int lines) {
  std::string text;
  for (int i = 0; i < lines; ++i) {
    text += "\r\n" + std::to_string(i % 9999 + 1) + " PLOT " + std::to_string(i % 256) + "," +
            std::to_string(i % 176) + ": DRAW 30,-40";
  }
  return text;
}

void BM_ProgramMeasureStroke(benchmark::State& state) {
  converter::ProgramMeasure measure;
  measure.Reset(StrokeListing(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    measure.Append(kStroke);
    benchmark::DoNotOptimize(measure.Size().bytes);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ProgramMeasureStroke)->Arg(0)->Arg(100'000);

// A whole listing measured anew, as when the user edits the code box.
void BM_ProgramMeasureReset(benchmark::State& state) {
  const std::string listing = StrokeListing(static_cast<int>(state.range(0)));
  converter::ProgramMeasure measure;
  for (auto _ : state) {
    measure.Reset(listing);
    benchmark::DoNotOptimize(measure.Size().bytes);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(listing.size()));
}
BENCHMARK(BM_ProgramMeasureReset)->Arg(100'000);

// The saved program's size after a stroke: below the subroutines (0), and
// with the main listing's numbers reaching them (1), a pass over every
// line number.
void BM_MeasureSavedProgram(benchmark::State& state) {
  converter::ProgramMeasure main, subroutines;
  main.Reset(StrokeListing(state.range(0) == 0 ? 500 : 100'000));
  subroutines.Reset("\r\n9000 FOR n=1 TO ds: PLOT x,y: NEXT n: RETURN");
  for (auto _ : state) {
    main.Append(kStroke);
    benchmark::DoNotOptimize(converter::MeasureSavedProgram(main, subroutines).bytes);
  }
}
BENCHMARK(BM_MeasureSavedProgram)->Arg(0)->Arg(1);

}  // namespace
