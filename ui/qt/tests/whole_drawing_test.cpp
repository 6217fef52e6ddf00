// One whole drawing in the real main window, from the first tick to a
// running tape: real clicks, drags and key presses on the widgets draw with
// every kind of stroke, define a UDG, spray, draw on after a second header
// and save with "Agregar formato .TAP" ticked. The listing file must hold
// the whole program (the code box's text, the STOP line, the subroutines),
// the save must have made the tape, and the tape, run on a Spectrum, must
// run to that STOP and set exactly the ink pixels the editor's screen shows.
//
// The spray is left out of the pixel comparison: its dots are random on
// both sides. Its square is masked on both sides; nothing else is drawn
// there.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "core/tramolux.h"
#include "scenario/spectrum_run.h"
#include "test_support/zx_run.h"
#include "ui/qt/tests/support.h"
#include "ui/screen.h"

namespace ui::qt::testing {
namespace {

using scenario::PixelSet;
using scenario::Without;

struct Square {
  int left, top, right, bottom;
  bool Contains(std::pair<int, int> p) const {
    return p.first >= left && p.first <= right && p.second >= top && p.second <= bottom;
  }
};

PixelSet Outside(const PixelSet& pixels, const Square& mask) {
  PixelSet rest;
  for (const auto& p : pixels) {
    if (!mask.Contains(p)) rest.insert(p);
  }
  return rest;
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct WholeDrawing : ::testing::Test {
  WholeDrawing() : editor(platform), window(editor.Window()) {}

  QWidget* Widget(Window& in, const char* name) {
    QWidget* widget = WidgetOf(in, name);
    if (widget == nullptr) ADD_FAILURE() << "no widget " << name;
    return widget;
  }
  void Click(Window& in, const char* name) {
    if (QWidget* widget = Widget(in, name)) QTest::mouseClick(widget, Qt::LeftButton);
  }
  // A click on the box of a check box or option button.
  void Tick(Window& in, const char* name) {
    QWidget* widget = Widget(in, name);
    if (widget == nullptr) return;
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(8, widget->height() / 2));
  }
  void Mode(const char* option) {
    Tick(window, option);
    EXPECT_TRUE(window.Get<OptionButton>(option).Value()) << option;
  }
  // The screen widget shows two pixels a screen pixel.
  static QPoint At(int x, int y) { return {2 * x + 1, 2 * y + 1}; }
  void Drag(int x1, int y1, int x2, int y2) {
    QWidget* screen = Widget(window, "Picture1");
    QTest::mousePress(screen, Qt::LeftButton, {}, At(x1, y1));
    QTest::mouseMove(screen, At((x1 + x2) / 2, (y1 + y2) / 2));
    QTest::mouseMove(screen, At(x2, y2));
    QTest::mouseRelease(screen, Qt::LeftButton, {}, At(x2, y2));
  }
  void ClickScreen(int x, int y) {
    QTest::mouseClick(Widget(window, "Picture1"), Qt::LeftButton, {}, At(x, y));
  }

  // The ink the screen shows: every pixel off its background.
  PixelSet Ink() {
    const Screen& screen = window.Get<ScreenControl>("Picture1").Surface();
    PixelSet ink;
    for (int y = 0; y < Screen::kHeight; ++y) {
      for (int x = 0; x < Screen::kWidth; ++x) {
        if (screen.Pixel(x, y) != screen.Background()) ink.insert({x, y});
      }
    }
    return ink;
  }

  // The drawing, stroke by stroke; the spray's square is returned.
  Square Draw() {
    Tick(window, "Check3");
    EXPECT_EQ(window.Get<CheckBox>("Check3").Value(), 1);
    Click(window, "Command10");  // red INK
    EXPECT_EQ(editor.DocumentInPlace().attributes.InkColour, 2);
    Mode("Option10");  // LINE
    Drag(10, 10, 60, 30);
    Mode("Option4");  // BOX, from its top-left corner
    Drag(80, 10, 140, 60);
    Mode("Option3");  // CIRCLE, from its centre out to the radius
    Drag(200, 40, 225, 40);
    Mode("Option2");  // DRAW chain: each stroke goes on from the last one's end
    Drag(10, 100, 50, 90);
    Drag(50, 90, 70, 130);
    Drag(72, 128, 20, 150);
    Click(window, "Command43");
    Mode("Option5");  // solid fill inside the box
    ClickScreen(100, 30);
    for (const char* cell : {"f1_128", "f2_64", "f3_32", "f4_16", "f8_1"}) Click(window, cell);
    Click(window, "Command40");  // the UDG block
    Mode("Option14");            // one spray
    const int aperture = qobject_cast<QScrollBar*>(Widget(window, "HScroll1"))->value();
    ClickScreen(200, 140);
    // Strokes after the spray's GO SUB, and after a second header, which
    // must not clear what the first part drew.
    Mode("Option10");
    Drag(10, 165, 120, 172);
    Tick(window, "Check3");
    Tick(window, "Check3");
    EXPECT_EQ(window.Get<CheckBox>("Check3").Value(), 1);
    Mode("Option4");
    Drag(150, 70, 190, 90);
    Mode("Option1");  // freehand: a path through the positions the pointer reports
    Drag(100, 110, 140, 130);
    return {200 - aperture, 140 - aperture, 200 + aperture, 140 + aperture};
  }

  // Saves through the real dialog into the current folder.
  void Save(const char* name) {
    Click(window, "Command27");
    Window* dialog = platform.FindWindow("Formsave");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(WaitFor([&] { return dialog->IsShown(); }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&FormOf(*dialog)));
    Click(*dialog, "Text1");
    QTest::keyClicks(Widget(*dialog, "Text1"), name);
    Tick(*dialog, "Check1");
    ASSERT_EQ(dialog->Get<CheckBox>("Check1").Value(), 1);
    Click(*dialog, "Command1");
    ASSERT_TRUE(WaitFor([&] { return !dialog->IsShown(); })) << "the dialog stayed open";
  }

  // What the main code box shows, with CR LF line breaks.
  QString ShownListing() {
    auto* box = qobject_cast<QPlainTextEdit*>(Widget(window, "Text3"));
    return box == nullptr ? QString() : box->toPlainText().replace('\n', "\r\n");
  }

  QtPlatform platform;
  core::Tramolux editor;
  Window& window;
};

TEST_F(WholeDrawing, FromTheWindowToARunningTape) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const CurrentFolder here(folder.path());
  ASSERT_TRUE(ShowActive(window));

  const Square spray = Draw();
  const PixelSet ink = Ink();
  EXPECT_FALSE(Outside(ink, spray).empty());
  EXPECT_NE(Outside(ink, spray).size(), ink.size()) << "the spray painted nothing";
  const QString listing = ShownListing();
  EXPECT_EQ(listing.toStdString(), window.Get<TextBox>("Text3").Text());
  EXPECT_NE(listing.indexOf("GOSUB 9000"), -1);
  EXPECT_NE(listing.indexOf("POKE USR CHR$(144)+7"), -1);
  EXPECT_EQ(listing.count("CLS"), 1) << "only the first header clears the screen";
  const std::string subroutines = window.Get<TextBox>("Text4").Text();
  EXPECT_EQ(subroutines.rfind("\r\n9000 ", 0), 0u) << subroutines;
  ASSERT_NO_FATAL_FAILURE(Save(" mi dibujo "));

  // The whole program from its first line: the listing, the STOP before the
  // subroutines, the subroutines; and its tape, made before the dialog closed.
  ASSERT_TRUE(listing.startsWith("\r\n"));
  EXPECT_EQ(
      ReadFile(folder.filePath("mi dibujo.asc")),
      (listing.mid(2) + "\r\n8999 STOP" + QString::fromStdString(subroutines)).toLatin1() + "\r\n");
  const QString tape = folder.filePath("mi dibujo.tap");
  ASSERT_TRUE(QFileInfo::exists(tape)) << "no tape was made";
  EXPECT_EQ(window.Get<Label>("LabelStatusMessage")
                .Caption()
                .rfind("Guardado mi dibujo.asc y mi dibujo.tap (", 0),
            0u);

  const auto zx_run = test_support::FindZxRun();
  if (!zx_run) GTEST_SKIP() << "zx-run is absent (../shared/tools/zx-run or PLUMIO_ZX_RUN)";
  // The header's CLS and the INK line set PAPER and BRIGHT alike.
  const int paper = editor.DocumentInPlace().attributes.PaperColour,
            bright = editor.DocumentInPlace().attributes.Bright;
  scenario::SpectrumResult spectrum =
      scenario::RunFileOnSpectrum(*zx_run, tape.toStdString(), paper, bright);
  // The emulator may fail to come up on a busy machine: one more run then.
  if (!spectrum.ran && spectrum.status != 2) {
    spectrum = scenario::RunFileOnSpectrum(*zx_run, tape.toStdString(), paper, bright);
  }
  if (spectrum.status == 2) GTEST_SKIP() << "zx-run cannot run here: " << spectrum.report;
  ASSERT_TRUE(spectrum.ran) << spectrum.report;
  // Every stroke ran, after the spray too, up to the STOP before the subroutines.
  EXPECT_EQ(spectrum.report, "9 STOP statement, 8999:1") << spectrum.report;
  const PixelSet editor_ink = Outside(ink, spray);
  const PixelSet spectrum_ink = Outside(spectrum.pixels, spray);
  const PixelSet only_spectrum = Without(spectrum_ink, editor_ink);
  const PixelSet only_editor = Without(editor_ink, spectrum_ink);
  EXPECT_TRUE(only_spectrum.empty())
      << only_spectrum.size()
      << " set only on the Spectrum:" << scenario::DescribePixels(only_spectrum);
  EXPECT_TRUE(only_editor.empty())
      << only_editor.size() << " set only in the editor:" << scenario::DescribePixels(only_editor);
}

}  // namespace
}  // namespace ui::qt::testing
