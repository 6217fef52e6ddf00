// What the main listing's code box costs in the real window (Qt, offscreen):
// appending a line to a box that already holds 0, 10,000 or 100,000 lines,
// with and without the repaint that follows, reading the text back, as it
// stands after appends and after the user edited it, and pasting one long
// line.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <string>

#include "core/tramolux.h"
#include "ui/qt/platform.h"

namespace {

const std::string kLine = "\r\n10 PLOT 100,100: DRAW 20,-5: DRAW -3,7: DRAW 0,12";

std::string Lines(std::int64_t count) {
  std::string text;
  text.reserve(static_cast<std::size_t>(count) * kLine.size());
  for (std::int64_t i = 0; i < count; ++i) text += kLine;
  return text;
}

// The editor's main window, shown, its code box holding `lines` lines.
struct CodeBox {
  explicit CodeBox(std::int64_t lines)
      : editor(platform), box(editor.Window().Get<ui::TextBox>("Text3")) {
    editor.Window().Show(false);
    QWidget& form = platform.FindQtWindow("Tramolux")->Widget();
    shown = QTest::qWaitForWindowExposed(&form);
    box.SetText(Lines(lines));
    QCoreApplication::processEvents();
    widget = form.findChild<QPlainTextEdit*>("Text3");
  }

  ui::qt::QtPlatform platform;
  core::Tramolux editor;
  ui::TextBox& box;
  QPlainTextEdit* widget = nullptr;
  bool shown = false;
};

void BM_CodeBoxAppend(benchmark::State& state) {
  CodeBox code(state.range(0));
  if (!code.shown) state.SkipWithError("the window did not show");
  for (auto _ : state) code.box.Append(kLine);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CodeBoxAppend)->Arg(0)->Arg(10'000)->Arg(100'000);

// As a stroke does it: append, show the end, let the window repaint.
void BM_CodeBoxAppendAndRepaint(benchmark::State& state) {
  CodeBox code(state.range(0));
  if (!code.shown) state.SkipWithError("the window did not show");
  for (auto _ : state) {
    code.box.Append(kLine);
    code.box.MoveCaretToEnd();
    code.widget->viewport()->repaint();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CodeBoxAppendAndRepaint)->Arg(0)->Arg(10'000)->Arg(100'000);

void BM_CodeBoxText(benchmark::State& state) {
  CodeBox code(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(code.box.Text());
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(code.box.Length()));
}
BENCHMARK(BM_CodeBoxText)->Arg(0)->Arg(10'000)->Arg(100'000);

// The user typed into the listing: the text is read back from the document.
// The untimed edits type a blank and take it back by turns, so the listing
// keeps its length however many steps run.
void BM_CodeBoxTextAfterAnEdit(benchmark::State& state) {
  CodeBox code(state.range(0));
  bool typed = false;
  for (auto _ : state) {
    state.PauseTiming();
    QTextCursor cursor = code.widget->textCursor();
    if (typed) {
      cursor.deletePreviousChar();
    } else {
      cursor.insertText(" ");
    }
    code.widget->setTextCursor(cursor);
    typed = !typed;
    state.ResumeTiming();
    benchmark::DoNotOptimize(code.box.Text());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(code.box.Length()));
}
// The read is quick and the untimed edit (the window's typing handler) is
// not: a fixed number of steps, or the library would take millions of edits
// to time half a second of reads.
BENCHMARK(BM_CodeBoxTextAfterAnEdit)
    ->Arg(0)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Iterations(2'000)
    ->Unit(benchmark::kMillisecond);

// The user pastes one line of 64 KB or 1 MB into the empty listing, and the
// box is laid out and repainted.
void BM_CodeBoxPasteOneLongLine(benchmark::State& state) {
  CodeBox code(0);
  if (!code.shown) state.SkipWithError("the window did not show");
  const QString line = QStringLiteral("10 REM ") + QString(state.range(0), QLatin1Char('x'));
  for (auto _ : state) {
    state.PauseTiming();
    code.box.SetText("");
    QCoreApplication::processEvents();
    state.ResumeTiming();
    code.widget->insertPlainText(line);
    code.widget->viewport()->repaint();
  }
  state.SetBytesProcessed(state.iterations() * line.size());
}
BENCHMARK(BM_CodeBoxPasteOneLongLine)->Arg(1 << 16)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
