// The Spectrum view in the Qt window (offscreen) on a drawing of 700 lines:
// from a LINE stroke's release until the screen shows what the Spectrum
// drew, its repaint included (the release's own wait, then the timer, as in
// the editor), and a whole rerun after a hand edit of the listing.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <stdexcept>

#include "bench/test_drawing.h"
#include "core/embedded_spectrum.h"
#include "core/tramolux.h"
#include "spectrum/test_roms.h"
#include "ui/qt/platform.h"
#include "ui/qt/window.h"

namespace {

struct QtSpectrumEditor {
  explicit QtSpectrumEditor(benchmark::State& state) : editor(platform), window(editor.Window()) {
    const auto rom = spectrum::testing::OriginalRomPath();
    if (!rom) {
      state.SkipWithError("no original 48K ROM here");
      return;
    }
    form = &dynamic_cast<ui::qt::QtWindow&>(window).Widget();
    window.Show(false);
    if (!QTest::qWaitForWindowExposed(form)) throw std::runtime_error("the window did not show");
    screen = form->findChild<QWidget*>("Picture1");
    zoom = window.Get<ui::ScreenControl>("Picture1").Zoom();
    std::string error;
    std::unique_ptr<core::EmbeddedSpectrum> spectrum = core::EmbeddedSpectrum::StartOn(*rom, error);
    if (!spectrum) throw std::runtime_error(error);
    editor.Spectrum().SetSpectrum(std::move(spectrum), core::SpectrumWaits::kBriefly);
    window.Get<ui::CheckBox>("Check3").SetValue(1);
    editor.Colours().Check3_Click();
    window.Get<ui::OptionButton>("Option10").SetValue(true);
    ready = true;
  }
  // A hand edit: the drawing of `lines` lines, with `mark` in its first line
  // (the Spectrum keeps its last few programs' runs: no two alike).
  void TypeDrawing(int lines, int mark = 0) {
    const std::string first = "\r\n5 REM " + std::to_string(mark);
    form->findChild<QPlainTextEdit*>("Text3")->setPlainText(
        QString::fromStdString(first + bench::Drawing(lines)));
    Settle();
  }
  // Until the run of the listing as it stands is on the screen.
  void Settle() {
    QApplication::processEvents();
    while (editor.Spectrum().SpectrumBusy())
      QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();
  }
  void Stroke() {
    QTest::mousePress(screen, Qt::LeftButton, {}, QPoint(10, 20) * zoom);
    QTest::mouseRelease(screen, Qt::LeftButton, {}, QPoint(200, 150) * zoom);
  }
  ui::qt::QtPlatform platform;
  core::Tramolux editor;
  ui::Window& window;
  QWidget* form = nullptr;
  QWidget* screen = nullptr;
  int zoom = 1;  // widget pixels a screen pixel, as the display left it
  bool ready = false;
};

void BM_QtSpectrumViewStroke700Lines(benchmark::State& state) {
  QtSpectrumEditor view(state);
  if (!view.ready) return;
  view.TypeDrawing(700);
  // The strokes go on after the drawing's last line, as when it was drawn.
  view.editor.EditDocument("", [](model::Drawing& d) { d.generator.LineNumber = 7030; });
  for (auto _ : state) {
    view.Stroke();
    view.Settle();
  }
  const std::optional<core::SpectrumShown>& run = view.editor.Spectrum().LastSpectrumRun();
  if (!run || run->report.rfind("0 OK, 7", 0) != 0 || run->report == "0 OK, 7020:1") {
    state.SkipWithError("the strokes did not run after the drawing");
  }
}
// A fixed number of strokes, so that the listing stays near 700 lines.
BENCHMARK(BM_QtSpectrumViewStroke700Lines)->Iterations(100)->Unit(benchmark::kMillisecond);

// A hand edit: the whole 700-line drawing runs again.
void BM_QtSpectrumViewRerun700Lines(benchmark::State& state) {
  QtSpectrumEditor view(state);
  if (!view.ready) return;
  int mark = 0;
  for (auto _ : state) view.TypeDrawing(700, ++mark);
}
BENCHMARK(BM_QtSpectrumViewRerun700Lines)->Iterations(6)->Unit(benchmark::kMillisecond);

}  // namespace
