// What the converter costs: reading a 10,000-line listing of the lines the
// editor writes (tokens, 5-byte numbers, ordering) and making a whole tape.
// No 48K Spectrum holds 10,000 such lines (about 550 fill its memory), so
// the reading is measured with the memory bound lifted.
#include <benchmark/benchmark.h>

#include <string>

#include "converter/command.h"
#include "converter/listing_reader.h"

namespace {

// The statements of one editor line of each kind, in turn.
std::string EditorStatements(int i) {
  const std::string x = std::to_string(i % 256), y = std::to_string(i % 176);
  switch (i % 10) {
    case 0:
      return " PLOT " + x + "," + y;
    case 1:
      return " PLOT " + x + "," + y +
             ": DRAW 20,-5:  PLOT 40,150: DRAW 5,5:  PLOT 0,175: DRAW 255,-175: ";
    case 2:
      return " PLOT 10,165: DRAW 20,0: DRAW 0,-30: DRAW -20,30: DRAW " + x + ",1";
    case 3:
      return " PLOT 10," + y + ": DRAW 0,-40: DRAW  40,0: DRAW 0, 40: DRAW -40,0";
    case 4:
      return " CIRCLE 128," + y + ",20";
    case 5:
      return " PLOT 120," + y + ": DRAW 15,0:PLOT 119,99: DRAW 17,0: PLOT 118,98: DRAW 19,0: ";
    case 6:
      return " FOR U=0 TO 30 STEP 2: PLOT 120+U," + y +
             ": NEXT U: FOR U=0 TO -8 STEP -2: PLOT 120+U," + y + ": NEXT U";
    case 7:
      return " LET ra=10: LET ds=10: LET x=" + x + ": LET y=" + y + ": GOSUB 9000";
    case 8:
      return " BORDER 1:  PAPER 7:  BRIGHT 1: INK 0: CLS";
    default:
      return " POKE USR CHR$(145)+3,BIN 10000001";
  }
}

// The editor's file: an empty first line, then lines after CR LF.
std::string EditorListing(int lines) {
  std::string text;
  for (int i = 0; i < lines; ++i) {
    text += "\r\n" + std::to_string(i % 9999 + 1) + EditorStatements(i);
  }
  return text + "\r\n";
}

void BM_ReadListing(benchmark::State& state) {
  const std::string listing = EditorListing(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const converter::ReadResult read = converter::ReadListing(listing, std::size_t{1} << 30);
    if (!read.problem.message.empty()) state.SkipWithError(read.problem.message.c_str());
    benchmark::DoNotOptimize(read.program.bytes.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(listing.size()));
}
BENCHMARK(BM_ReadListing)->Arg(10'000);

// The whole conversion, tape included, of the longest such listing that a
// 48K Spectrum holds.
void BM_ConvertListing(benchmark::State& state) {
  const std::string listing = EditorListing(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const converter::Conversion c = converter::ConvertListing(listing, "bench     ");
    if (c.tape.empty()) state.SkipWithError(c.problem.message.c_str());
    benchmark::DoNotOptimize(c.tape.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ConvertListing)->Arg(500);

}  // namespace
