// The editor's main window on the Qt platform, driven by real input events.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QWindow>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include "core/tramolux.h"
#include "spectrum/rom.h"
#include "ui/qt/layout.h"
#include "ui/qt/menus.h"
#include "ui/qt/tests/support.h"
#include "ui/qt/window.h"
#include "ui/screen.h"

namespace ui::qt::testing {
namespace {

struct Editor : ::testing::Test {
  Editor() : editor(platform), window(editor.Window()), screen(WidgetOf(window, "Picture1")) {}
  std::string Caption(const char* name) { return window.Get<Control>(name).Caption(); }
  Screen& Surface() { return window.Get<ScreenControl>("Picture1").Surface(); }

  QtPlatform platform;
  core::Tramolux editor;
  Window& window;
  QWidget* screen;
};

TEST_F(Editor, StartsWithItsCaption) {
  EXPECT_EQ(window.Caption(), "Plumio 1.01 - Brezomar Project");
  EXPECT_EQ(FormOf(window).windowTitle(), "Plumio 1.01 - Brezomar Project");
}

// The Ayuda menu: the help, a line, the two languages, a line, About.
TEST_F(Editor, MenuGroupsStandBetweenLines) {
  auto& qt_window = dynamic_cast<QtWindow&>(window);
  QStringList shown;
  for (const QAction* action :
       dynamic_cast<QtMenu&>(*qt_window.Core("MenuHelp")).Widget().actions()) {
    shown << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
  }
  EXPECT_EQ(shown.join(' ').toStdString(),
            "MenuHelpHelp - MenuHelpSpanish MenuHelpEnglish - MenuHelpAbout");
}

TEST_F(Editor, MovingTheMouseOverTheScreenShowsSpectrumCoordinates) {
  ASSERT_TRUE(ShowActive(window));
  const struct {
    QPoint at;  // widget pixels: two per screen pixel
    const char* x;
    const char* y;
  } cases[] = {{{200, 0}, " 100", " 175"}, {{511, 351}, " 255", " 0"}, {{1, 1}, " 0", " 175"}};
  for (const auto& c : cases) {
    QTest::mouseMove(screen, c.at);
    EXPECT_TRUE(WaitFor([&] { return Caption("Label3") == c.x; })) << Caption("Label3");
    EXPECT_EQ(Caption("Label4"), c.y);
  }
}

TEST_F(Editor, ADragInPlotModePaintsWhereThePointerWent) {
  ASSERT_TRUE(ShowActive(window));
  ASSERT_TRUE(window.Get<OptionButton>("Option1").Value());
  const Rgb paper = Surface().Pixel(50, 10);
  QTest::mousePress(screen, Qt::LeftButton, {}, QPoint(20, 20));
  for (int x : {30, 40, 60}) QTest::mouseMove(screen, QPoint(x, 21));
  QTest::mouseRelease(screen, Qt::LeftButton, {}, QPoint(60, 21));
  // Joined from each position to the next.
  for (int x = 10; x <= 30; ++x) EXPECT_EQ(Surface().Pixel(x, 10), (Rgb{0, 0, 0})) << x;
  // Released: moving on paints nothing.
  QTest::mouseMove(screen, QPoint(100, 21));
  EXPECT_EQ(Surface().Pixel(50, 10), paper);
  EXPECT_EQ(window.Get<ScreenControl>("Picture1").PointerShape(), Pointer::Crosshair);
}

// In the real window: press in PLOT mode, reach the mode buttons with the
// keyboard and pick LINE with the Down arrow, release, hover. The pen is up.
TEST_F(Editor, APlotPressReleasedAfterTheModeChangedPaintsNoMore) {
  ASSERT_TRUE(ShowActive(window));
  QWindow* handle = FormOf(window).windowHandle();
  const auto at = [&](QPoint p) { return screen->mapTo(&FormOf(window), p); };
  const Rgb paper = Surface().Pixel(100, 100);
  QTest::mouseMove(handle, at({20, 20}));
  QTest::mousePress(handle, Qt::LeftButton, {}, at({20, 20}));
  QWidget* plot = WidgetOf(window, "Option1");
  plot->setFocus(Qt::TabFocusReason);
  QTest::keyClick(plot, Qt::Key_Down);
  ASSERT_TRUE(window.Get<OptionButton>("Option10").Value()) << "the arrow picked another mode";
  QTest::mouseRelease(handle, Qt::LeftButton, {}, at({20, 20}));
  QTest::mouseMove(handle, at({200, 200}));
  EXPECT_FALSE(editor.Gesture().PlotButtonDown);
  EXPECT_EQ(Surface().Pixel(100, 100), paper);
  EXPECT_NE(Surface().Pixel(10, 10), paper);
}

// The editor goes before the platform that keeps its window: its banner
// timer runs nothing any more.
TEST(EditorLifetime, TheWindowOutlivesTheEditorSilently) {
  QtPlatform platform;
  auto editor = std::make_unique<core::Tramolux>(platform);
  Window& window = editor->Window();
  ASSERT_TRUE(ShowActive(window));
  const std::string help = window.Get<Label>("Label28").Caption();
  const Rgb banner = window.Get<Label>("Label32").ForeColour();
  editor.reset();
  QTest::qWait(1100);  // two blinks of the banner
  QTest::mouseClick(WidgetOf(window, "Option10"), Qt::LeftButton);
  QTest::mouseClick(WidgetOf(window, "Picture1"), Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_EQ(window.Get<Label>("Label28").Caption(), help);
  EXPECT_EQ(window.Get<Label>("Label32").ForeColour(), banner);
}

TEST_F(Editor, TheWindowFitsTheDisplayWithNothingLeftOver) {
  QWidget& form = FormOf(window);
  form.show();
  EXPECT_EQ(form.findChild<QWidget*>(kFallbackAreaName), nullptr);
  EXPECT_LE(form.width(), 1366);
  EXPECT_LE(form.height(), 768 - 36);
}

// Beside the save and copy buttons, in the same row, before help; greyed
// (no colour left in the arrow) while disabled, as at start.
TEST_F(Editor, UndoAndRedoFollowTheCopyButtonGreyedWhileDisabled) {
  QWidget& form = FormOf(window);
  form.show();
  const auto at = [&form, this](const char* name) {
    return WidgetOf(window, name)->mapTo(&form, QPoint(0, 0));
  };
  const char* const row[] = {"Command27", "Command35", "CommandUndo", "CommandRedo", "Command36"};
  for (int i = 1; i < 5; ++i) {
    EXPECT_EQ(at(row[i]).y(), at(row[0]).y()) << row[i];
    EXPECT_GT(at(row[i]).x(), at(row[i - 1]).x()) << row[i];
  }
  // How far the most colourful pixel is from grey.
  const auto colour = [](QWidget* button) {
    const QImage face = button->grab().toImage();
    int most = 0;
    for (int y = 0; y < face.height(); ++y) {
      for (int x = 0; x < face.width(); ++x) {
        const QColor pixel = face.pixelColor(x, y);
        most = std::max(most, pixel.hsvSaturation() * pixel.value() / 255);
      }
    }
    return most;
  };
  for (const char* name : {"CommandUndo", "CommandRedo"}) {
    auto& button = window.Get<CommandButton>(name);
    EXPECT_FALSE(button.Enabled()) << name;
    EXPECT_LT(colour(WidgetOf(window, name)), 40) << name;
    button.SetEnabled(true);
    EXPECT_GT(colour(WidgetOf(window, name)), 120) << name;
  }
}

// The start as the program makes it, with the ROM setting on /dev/zero and
// then on a named pipe: the window is up at once on the usual ROM, and its
// status line says why the chosen one is not used. A pipe would keep the
// start waiting for a writer, /dev/zero would fill the memory.
TEST(StartUpWindow, ABadRomSettingStartsOnTheUsualRomAndSaysWhy) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(spectrum::kOpenSeRomPath, error)) {
    GTEST_SKIP() << "no OpenSE BASIC here";
  }
  const QByteArray variable = qgetenv("PLUMIO_ROM");
  qunsetenv("PLUMIO_ROM");
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string pipe = folder.filePath("tuberia.rom").toStdString();
  ASSERT_EQ(mkfifo(pipe.c_str(), 0666), 0);
  const struct {
    std::string rom, reason;
  } cases[] = {
      {"/dev/zero", "No se puede leer la ROM /dev/zero: es un dispositivo, no un archivo normal"},
      {pipe, "No se puede leer la ROM " + pipe +
                 ": es una tubería con nombre (FIFO), no un archivo normal"},
  };
  for (const auto& c : cases) {
    QtPlatform platform;
    platform.SetSetting(core::Tramolux::kRomSetting, c.rom);
    core::Tramolux editor(platform);
    ASSERT_TRUE(ShowActive(editor.Window()));
    editor.StartUp("", core::SpectrumWaits::kBriefly, spectrum::kOpenSeRomPath);
    EXPECT_TRUE(editor.Spectrum().HasSpectrum());
    auto* status = qobject_cast<QLabel*>(WidgetOf(editor.Window(), "LabelStatusMessage"));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text().toStdString(),
              c.reason + " (elegida en spectrum/rom); el Spectrum usa OpenSE BASIC");
    EXPECT_TRUE(status->isVisible());
    platform.SetSetting(core::Tramolux::kRomSetting, "");
  }
  if (!variable.isNull()) qputenv("PLUMIO_ROM", variable);
}

// The code boxes show code as a code editor does: a line stays one line
// however long, with a horizontal scroll bar, so that a pasted line of a
// megabyte is laid out once and not broken up at the box's width. The help's
// prose still wraps.
TEST_F(Editor, TheCodeBoxesKeepEveryLineWhole) {
  ASSERT_TRUE(ShowActive(window));
  const QString line = QStringLiteral("10 REM ") + QString(1 << 20, QLatin1Char('x'));
  QGuiApplication::clipboard()->setText(line);
  for (const char* name : {"Text3", "Text4"}) {
    SCOPED_TRACE(name);
    auto* box = qobject_cast<QPlainTextEdit*>(WidgetOf(window, name));
    ASSERT_NE(box, nullptr);
    box->setFocus();
    QTest::keySequence(box, QKeySequence::Paste);
    QCoreApplication::processEvents();
    ASSERT_EQ(box->document()->blockCount(), 1);
    const QTextLayout* layout = box->document()->firstBlock().layout();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->lineCount(), 1);
    EXPECT_EQ(window.Get<TextBox>(name).Length(), static_cast<std::size_t>(line.size()));
    EXPECT_GT(box->horizontalScrollBar()->maximum(), 0);
  }
  QTest::mouseClick(WidgetOf(window, "Command36"), Qt::LeftButton);  // the help
  Window* help = platform.FindWindow("Form2");
  ASSERT_NE(help, nullptr);
  auto* prose = qobject_cast<QPlainTextEdit*>(WidgetOf(*help, "Text3"));
  ASSERT_NE(prose, nullptr);
  EXPECT_EQ(prose->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

// A screen reader hears the status labels by what they say now, and their
// tooltips as the explanation.
TEST_F(Editor, AScreenReaderHearsWhatTheStatusLabelsSay) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / "plumio-heard-labels.asc";
  std::ofstream(file, std::ios::binary) << "10 PLOT 1,2\r\n";
  ASSERT_TRUE(ShowActive(window));
  ASSERT_TRUE(editor.OpenListing(file.string()));
  std::filesystem::remove(file);
  const auto heard = [&](const char* name, QAccessible::Text text) {
    const QAccessibleInterface* spoken =
        QAccessible::queryAccessibleInterface(WidgetOf(window, name));
    return spoken == nullptr ? std::string() : spoken->text(text).toStdString();
  };
  EXPECT_EQ(heard("LabelStatusMessage", QAccessible::Name), "Abierto plumio-heard-labels.asc");
  EXPECT_EQ(heard("LabelStatusMessage", QAccessible::Description), "Avisos del editor");
  ASSERT_FALSE(Caption("LabelProgramSize").empty());
  EXPECT_EQ(heard("LabelProgramSize", QAccessible::Name), Caption("LabelProgramSize"));
  EXPECT_EQ(heard("LabelProgramSize", QAccessible::Description),
            "Tamaño del programa BASIC y memoria que le queda libre en un Spectrum 48K");
}

}  // namespace
}  // namespace ui::qt::testing
