// A drawing of 100,000 strokes in the Qt main window (offscreen), each a
// real press and release on the screen widget followed by the pending
// events: LINE, BOX, CIRCLE, DRAW-chain and PLOT strokes in turn, with code
// generation on. What it reports:
// - PeakRssMB: the most resident memory the process ever had (the window
//   and its 100,000 strokes of listing included); StartRssMB before the
//   first stroke;
// - FirstUs: what a stroke costs in the first block of 1,000 strokes, on a
//   nearly empty listing; LastUs the same for the last block; WorstRatio the
//   slowest block's cost over the first's. The same as the main thread's
//   processor time: CpuFirstUs, CpuLastUs, CpuWorstRatio.
// Every stroke is one the editor draws: a benchmark never waits on a modal
// box, so a message the editor would show is counted instead (Messages) and
// the run is reported as failed.
// A block's mean rather than one stroke: one stroke alone is at the mercy of
// the scheduler. Every block holds the same mix of strokes.
// A program of its own, so that the peak is this drawing's alone.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "core/tramolux.h"
#include "ui/qt/platform.h"
#include "ui/qt/window.h"

namespace {

constexpr int kStrokes = 100'000;
constexpr int kBlock = 1'000;

double PeakRssMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// The Qt platform with its message boxes counted and answered at once.
class CountingPlatform : public ui::qt::QtPlatform {
 public:
  ui::Answer MessageBox(const std::string& /*text*/, const std::string& /*title*/,
                        ui::Buttons /*buttons*/, ui::Icon /*icon*/) override {
    ++messages;
    return ui::kOk;
  }
  int messages = 0;
};

class StrokeDrawer {
 public:
  StrokeDrawer(ui::qt::QtPlatform& platform, core::Tramolux& editor)
      : form_(platform.FindQtWindow("Tramolux")->Widget()), editor_(editor) {}

  bool Ready() {
    editor_.Window().Show(false);
    screen_ = form_.findChild<QWidget*>("Picture1");
    if (!QTest::qWaitForWindowExposed(&form_) || screen_ == nullptr) return false;
    Tick("Check3");
    return editor_.Window().Get<ui::CheckBox>("Check3").Value() == 1;
  }

  // Stroke i: its mode by turns, its place spread over the screen.
  void Stroke(int i) {
    static constexpr std::array<const char*, 5> kModes{"Option10", "Option4", "Option3", "Option2",
                                                       "Option1"};
    const int kind = i % static_cast<int>(kModes.size());
    if (kind != last_kind_) {
      Tick(kModes[static_cast<std::size_t>(kind)]);
      last_kind_ = kind;
    }
    const int x = 20 + (i * 37) % 200, y = 20 + (i * 53) % 130;
    int to_x = std::min(x + 5 + i % 31, 250), to_y = std::min(y + 3 + i % 17, 170);
    if (kModes[static_cast<std::size_t>(kind)] == std::string_view("Option3")) {
      // A circle's radius is the drag's width: the outline stays two pixels
      // inside the screen, which the Spectrum draws (it refuses one that leaves).
      const int room = std::min({x, 255 - x, y, 175 - y}) - 2;
      to_x = x + std::min(5 + i % 31, room);
      to_y = y;
    }
    QTest::mousePress(screen_, Qt::LeftButton, {}, QPoint(2 * x, 2 * y));
    QTest::mouseRelease(screen_, Qt::LeftButton, {}, QPoint(2 * to_x, 2 * to_y));
    QCoreApplication::processEvents();
  }

 private:
  // A click on the box of a check box or option button.
  void Tick(const char* name) {
    QWidget* widget = form_.findChild<QWidget*>(name);
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(8, widget->height() / 2));
  }

  QWidget& form_;
  core::Tramolux& editor_;
  QWidget* screen_ = nullptr;
  int last_kind_ = -1;
};

// A block's time per stroke, in microseconds: as the clock on the wall
// sees it, and as the main thread's own processor time (which other work
// on a busy machine does not inflate).
struct BlockTime {
  double wall = 0;
  double cpu = 0;
};

class BlockClock {
 public:
  BlockClock() : wall_(std::chrono::steady_clock::now()), cpu_(ThreadCpu()) {}
  BlockTime PerStroke(int strokes) const {
    const double wall =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - wall_).count();
    return {wall / strokes, (ThreadCpu() - cpu_) / strokes};
  }

 private:
  static double ThreadCpu() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
  }
  std::chrono::steady_clock::time_point wall_;
  double cpu_;
};

void Report(benchmark::State& state, const std::vector<BlockTime>& blocks) {
  BlockTime worst;
  for (const BlockTime& block : blocks) {
    worst.wall = std::max(worst.wall, block.wall);
    worst.cpu = std::max(worst.cpu, block.cpu);
  }
  const BlockTime first = blocks.front(), last = blocks.back();
  state.counters["FirstUs"] = first.wall;
  state.counters["LastUs"] = last.wall;
  state.counters["WorstRatio"] = worst.wall / first.wall;
  state.counters["CpuFirstUs"] = first.cpu;
  state.counters["CpuLastUs"] = last.cpu;
  state.counters["CpuWorstRatio"] = worst.cpu / first.cpu;
}

void BM_QtDrawingOf100000Strokes(benchmark::State& state) {
  for (auto _ : state) {
    CountingPlatform platform;
    core::Tramolux editor(platform);
    StrokeDrawer drawer(platform, editor);
    if (!drawer.Ready()) {
      state.SkipWithError("the main window did not show");
      return;
    }
    state.counters["StartRssMB"] = PeakRssMb();
    std::vector<BlockTime> blocks;
    for (int block = 0; block < kStrokes / kBlock; ++block) {
      const BlockClock clock;
      for (int i = block * kBlock; i < (block + 1) * kBlock; ++i) drawer.Stroke(i);
      blocks.push_back(clock.PerStroke(kBlock));
    }
    state.counters["PeakRssMB"] = PeakRssMb();
    state.counters["Messages"] = platform.messages;
    if (platform.messages > 0) {
      state.SkipWithError("the editor refused strokes with a message box");
      return;
    }
    state.counters["ListingMB"] =
        static_cast<double>(editor.Window().Get<ui::TextBox>("Text3").Text().size()) / 1e6;
    Report(state, blocks);
  }
  state.SetItemsProcessed(state.iterations() * kStrokes);
}
BENCHMARK(BM_QtDrawingOf100000Strokes)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
