// What the embedded Spectrum costs: booting, a long program of seven
// whole-width fills (Spectrum seconds per real second), the whole rerun of a
// 700-line drawing, and one stroke's statements run on the machine as that
// drawing left it.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "bench/test_drawing.h"
#include "converter/listing_reader.h"
#include "spectrum/display.h"
#include "spectrum/listing_run.h"
#include "spectrum/test_roms.h"

namespace {

using bench::Drawing;
using bench::kHeader;
using spectrum::Spectrum;

// The original ROM, or with `opense` OpenSE BASIC (the ROM the editor runs
// where the original is not installed).
const Spectrum* Booted(benchmark::State& state, bool opense = false) {
  const auto path =
      opense ? spectrum::testing::OpenSeRomPath() : spectrum::testing::OriginalRomPath();
  const Spectrum* booted = path ? spectrum::testing::Booted(*path) : nullptr;
  if (booted == nullptr) state.SkipWithError("that ROM is not here");
  return booted;
}

void SpectrumTime(benchmark::State& state, std::int64_t tstates) {
  state.counters["spectrum_s"] = spectrum::TStatesToSeconds(tstates);
  // Spectrum seconds per real second.
  state.counters["speed_x"] = benchmark::Counter(
      spectrum::TStatesToSeconds(tstates) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate);
}

// Seven fills as the solid fill writes them (rows of "PLOT x,y: DRAW n,0:",
// ten to a line), each in an INK of its own over all 256 columns of as many
// rows (`rows`) as keep the program within `bytes`.
std::string SevenFills(std::size_t bytes, int& rows) {
  for (rows = 176;; --rows) {
    std::string listing = kHeader;
    int number = 30;
    for (int fill = 1; fill <= 7; ++fill) {
      listing += "\r\n" + std::to_string(number++) + " INK " + std::to_string(fill);
      for (int y = 0; y < rows; ++y) {
        if (y % 10 == 0) listing += "\r\n" + std::to_string(number++);
        listing += " PLOT 0," + std::to_string(y) + ": DRAW 255,0:";
      }
    }
    const converter::ReadResult read = converter::ReadListing(listing, bytes);
    if (read.problem.message.empty()) return listing;
  }
}

void BM_BootOriginalRom(benchmark::State& state) {
  const auto path = spectrum::testing::OriginalRomPath();
  if (!path) return state.SkipWithError("no original ROM here");
  const spectrum::RomLoad rom = spectrum::LoadRom(*path);
  std::int64_t tstates = 0;
  for (auto _ : state) {
    const spectrum::BootResult boot = Spectrum::Boot(rom.rom);
    tstates = boot.spectrum->BootTStates();
  }
  SpectrumTime(state, tstates);
}
BENCHMARK(BM_BootOriginalRom)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SevenFillsOnOriginalRom(benchmark::State& state) {
  const Spectrum* booted = Booted(state);
  if (booted == nullptr) return;
  int rows = 0;
  const std::string listing = SevenFills(40'000, rows);
  const converter::Program program = converter::ReadListing(listing).program;
  Spectrum spectrum = *booted;
  std::int64_t tstates = 0;
  for (auto _ : state) {
    const spectrum::RunResult result = spectrum.Run(program.bytes, program.first_line);
    if (result.report.code != 0) return state.SkipWithError(result.report.Text().c_str());
    tstates = result.tstates;
  }
  SpectrumTime(state, tstates);
  state.counters["program_bytes"] = static_cast<double>(program.bytes.size());
  state.counters["rows_per_fill"] = rows;
}
BENCHMARK(BM_SevenFillsOnOriginalRom)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Rerun700Lines(benchmark::State& state) {
  const Spectrum* booted = Booted(state, state.range(0) == 1);
  if (booted == nullptr) return;
  const std::string listing = Drawing(700);
  Spectrum spectrum = *booted;
  std::int64_t tstates = 0;
  for (auto _ : state) tstates = spectrum::RunListing(spectrum, listing).result->tstates;
  SpectrumTime(state, tstates);
}
BENCHMARK(BM_Rerun700Lines)
    ->ArgName("opense")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// One stroke (a LINE) after a 700-line drawing: the listing read again and
// the statements it adds run, on the Spectrum as the drawing left it (its
// copy restored outside the timing), then the display in the editor's
// colours.
void BM_StrokeAfter700Lines(benchmark::State& state) {
  const Spectrum* booted = Booted(state, state.range(1) == 1);
  if (booted == nullptr) return;
  const std::string listing = Drawing(700);
  Spectrum drawn = *booted;
  spectrum::RunListing(drawn, listing);
  const bool new_line = state.range(0) == 1;
  const std::string stroke = new_line ? listing + "\r\n7100 PLOT 10,100: DRAW 120,-40"
                                      : listing + ": PLOT 10,100: DRAW 120,-40";
  Spectrum spectrum = drawn;
  std::int64_t tstates = 0;
  for (auto _ : state) {
    state.PauseTiming();
    spectrum = drawn;
    state.ResumeTiming();
    const spectrum::ListingRun run = spectrum::ExtendListing(spectrum, stroke);
    if (!run.result) return state.SkipWithError("the stroke was not run on the machine");
    benchmark::DoNotOptimize(spectrum::DisplayImage(run.result->display));
    tstates = run.result->tstates;
  }
  SpectrumTime(state, tstates);
}
BENCHMARK(BM_StrokeAfter700Lines)
    ->ArgNames({"new_line", "opense"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace
