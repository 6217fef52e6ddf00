// What a LINE stroke costs in the Qt window (offscreen) as the listing
// grows: a real press and release on the screen widget, then the pending
// events, so that the screen and the code box are repainted. With 100,000
// strokes already written a stroke must cost at most twice what it costs on
// an empty listing.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QWidget>
#include <cstddef>
#include <stdexcept>

#include "core/tramolux.h"
#include "ui/qt/platform.h"
#include "ui/qt/window.h"

namespace {

struct QtLineEditor {
  QtLineEditor() : editor(platform), window(editor.Window()) {
    QWidget& form = dynamic_cast<ui::qt::QtWindow&>(window).Widget();
    window.Show(false);
    if (!QTest::qWaitForWindowExposed(&form)) throw std::runtime_error("the window did not show");
    screen = form.findChild<QWidget*>("Picture1");
    zoom = window.Get<ui::ScreenControl>("Picture1").Zoom();
    window.Get<ui::CheckBox>("Check3").SetValue(1);
    editor.Colours().Check3_Click();
    window.Get<ui::OptionButton>("Option10").SetValue(true);
  }
  // From screen pixel (10, 20) to (200, 150), at whatever zoom the display
  // left the screen at.
  void Stroke() {
    QTest::mousePress(screen, Qt::LeftButton, {}, QPoint(10, 20) * zoom);
    QTest::mouseRelease(screen, Qt::LeftButton, {}, QPoint(200, 150) * zoom);
  }
  std::size_t ListingSize() { return window.Get<ui::TextBox>("Text3").Text().size(); }
  ui::qt::QtPlatform platform;
  core::Tramolux editor;
  ui::Window& window;
  QWidget* screen = nullptr;
  int zoom = 1;  // widget pixels a screen pixel, as the display left it
};

void BM_QtLineStroke(benchmark::State& state) {
  QtLineEditor line;
  for (int64_t i = 0; i < state.range(0); ++i) line.Stroke();
  QApplication::processEvents();
  const std::size_t before = line.ListingSize();
  for (auto _ : state) {
    line.Stroke();
    QApplication::processEvents();
  }
  // Strokes that missed the screen would measure nothing.
  if (line.ListingSize() <= before) state.SkipWithError("the strokes wrote no line");
  state.SetItemsProcessed(state.iterations());
}
// A fixed number of timed strokes, so that the timed ones add little to the
// listing they are measured on.
BENCHMARK(BM_QtLineStroke)->Arg(0)->Arg(100'000)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// One undo or redo in the Qt window, with its repaint: a LINE stroke taken
// back and brought again on an empty listing and on one of 100,000 lines
// (put into the code box as the user's paste). At most 16 ms each.
void BM_QtUndoRedoStroke(benchmark::State& state) {
  QtLineEditor line;
  if (state.range(0) > 0) {
    QString text;
    for (int64_t i = 1; i <= state.range(0); ++i) {
      text += "\n" + QString::number(i) + " PLOT 10,20: DRAW 30,-40: DRAW 5,5";
    }
    QWidget& form = dynamic_cast<ui::qt::QtWindow&>(line.window).Widget();
    form.findChild<QPlainTextEdit*>("Text3")->setPlainText(text);
  }
  const std::size_t before = line.ListingSize();
  line.Stroke();
  QApplication::processEvents();
  if (line.ListingSize() <= before) {
    state.SkipWithError("the stroke wrote no line");
    return;
  }
  for (auto _ : state) {
    line.editor.CommandUndo_Click();
    QApplication::processEvents();
    line.editor.CommandRedo_Click();
    QApplication::processEvents();
  }
  state.SetItemsProcessed(2 * state.iterations());
  state.SetLabel("per pair: an undo and a redo");
}
BENCHMARK(BM_QtUndoRedoStroke)->Arg(0)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
