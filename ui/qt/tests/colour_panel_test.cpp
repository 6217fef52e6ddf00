// The colour panel and the code-generation switch of the real main window,
// driven by real mouse and key events.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>

#include "core/tramolux.h"
#include "ui/qt/tests/support.h"
#include "ui/screen.h"

namespace ui::qt::testing {
namespace {

struct ColourPanel : ::testing::Test {
  ColourPanel() : editor(platform), window(editor.Window()) {}
  Screen& Surface() { return window.Get<ScreenControl>("Picture1").Surface(); }
  std::string Listing() { return window.Get<TextBox>("Text3").Text(); }
  // What a widget shows at `at`, as painted on the display.
  static QColor Shown(QWidget* widget, QPoint at) {
    return widget->grab().toImage().pixelColor(at);
  }

  QtPlatform platform;
  core::Tramolux editor;
  Window& window;
};

TEST_F(ColourPanel, ButtonsShowTheirFaceColours) {
  ASSERT_TRUE(ShowActive(window));
  const struct {
    const char* name;
    QColor face;
  } cases[] = {{"Command1", QColor(0, 0, 0)},        {"Command6", QColor(0, 255, 255)},
               {"Command19", QColor(255, 255, 255)}, {"Command20", QColor(0, 255, 255)},
               {"Command10", QColor(255, 0, 0)},     {"Command18", QColor(255, 255, 0)}};
  for (const auto& c : cases) {
    QWidget* button = WidgetOf(window, c.name);
    ASSERT_NE(button, nullptr) << c.name;
    EXPECT_EQ(button->width(), button->height()) << c.name << " is square";
    EXPECT_EQ(Shown(button, button->rect().center()), c.face) << c.name;
  }
}

TEST_F(ColourPanel, ClickingAPaperButtonRepaintsTheScreen) {
  ASSERT_TRUE(ShowActive(window));
  QWidget* screen = WidgetOf(window, "Picture1");
  editor.EditDocument("", [](model::Drawing& d) { d.canvas.SetPixel(10, 10, {0, 0, 0}); });
  QTest::mouseClick(WidgetOf(window, "Command6"), Qt::LeftButton);  // cyan, BRIGHT ticked
  EXPECT_EQ(editor.DocumentInPlace().attributes.PaperColour, 5);
  EXPECT_EQ(Surface().Pixel(10, 10), (Rgb{0, 255, 255})) << "the drawing is erased";
  ASSERT_TRUE(WaitFor([&] { return Shown(screen, QPoint(21, 21)) == QColor(0, 255, 255); }));
  EXPECT_EQ(Shown(screen, QPoint(300, 200)), QColor(0, 255, 255));
  EXPECT_EQ(window.Get<Control>("Label16").Caption(), " 5");
}

// The swatch of each colour in use carries a mark on its face, and a screen
// reader hears it pressed and named "(actual)"; a click moves the mark.
TEST_F(ColourPanel, TheColoursInUseAreMarkedOnTheirSwatches) {
  ASSERT_TRUE(ShowActive(window));
  // The pixels inside a button's edge that are not its face colour.
  const auto marks = [](QWidget* button, QColor face) {
    const QImage image = button->grab().toImage();
    int count = 0;
    for (int y = 2; y < image.height() - 2; ++y)
      for (int x = 2; x < image.width() - 2; ++x) count += image.pixelColor(x, y) != face;
    return count;
  };
  const auto pressed = [](QWidget* button) {
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(button);
    return spoken != nullptr && spoken->state().checked;
  };
  QWidget* black_ink = WidgetOf(window, "Command8");
  QWidget* red_ink = WidgetOf(window, "Command10");
  ASSERT_TRUE(black_ink && red_ink);
  EXPECT_GT(marks(black_ink, Qt::black), 20) << "INK 0 is in use";
  EXPECT_TRUE(pressed(black_ink));
  EXPECT_EQ(marks(red_ink, Qt::red), 0);
  EXPECT_FALSE(pressed(red_ink));
  for (const char* name : {"Command7", "Command24"}) {  // PAPER 7, BORDER 1
    EXPECT_TRUE(pressed(WidgetOf(window, name))) << name;
  }

  // What the window shows, as its last paint left it (grab() would paint
  // the button afresh).
  const auto shown_marks = [](QWidget* button, QColor face) {
    const QPoint at = button->mapTo(button->window(), QPoint(0, 0));
    const QImage image = QGuiApplication::primaryScreen()
                             ->grabWindow(button->window()->winId(), at.x(), at.y(),
                                          button->width(), button->height())
                             .toImage();
    int count = 0;
    for (int y = 2; y < image.height() - 2; ++y)
      for (int x = 2; x < image.width() - 2; ++x) count += image.pixelColor(x, y) != face;
    return count;
  };
  ASSERT_TRUE(WaitFor([&] { return shown_marks(black_ink, Qt::black) > 20; }));
  QTest::mouseClick(red_ink, Qt::LeftButton);
  EXPECT_EQ(editor.DocumentInPlace().attributes.InkColour, 2);
  EXPECT_TRUE(WaitFor([&] { return marks(black_ink, Qt::black) == 0; }));
  EXPECT_TRUE(WaitFor([&] { return shown_marks(black_ink, Qt::black) == 0; }))
      << "the old swatch is painted without its mark";
  EXPECT_FALSE(pressed(black_ink));
  EXPECT_GT(marks(red_ink, Qt::red), 20);
  EXPECT_TRUE(pressed(red_ink));
  EXPECT_EQ(red_ink->accessibleName(), "INK rojo brillante (actual)");
  EXPECT_EQ(black_ink->accessibleName(), "INK negro brillante");
  QTest::mouseClick(red_ink, Qt::LeftButton);  // the current colour again
  EXPECT_TRUE(pressed(red_ink)) << "a click leaves the mark";
}

TEST_F(ColourPanel, TickingGenerationWritesTheHeaderAndFocusesTheListing) {
  ASSERT_TRUE(ShowActive(window));
  auto* check3 = qobject_cast<QCheckBox*>(WidgetOf(window, "Check3"));
  ASSERT_NE(check3, nullptr);
  QTest::mouseClick(check3, Qt::LeftButton, {}, QPoint(8, check3->height() / 2));
  ASSERT_TRUE(check3->isChecked());
  const std::string header =
      "\r\n10 REM ** Codigo BASIC generado por Plumio 1.01 - Brezomar Project"
      "\r\n12 PAPER 7: BORDER 1: INK 0: BRIGHT 1: CLS";
  EXPECT_EQ(Listing(), header);
  QWidget* text3 = WidgetOf(window, "Text3");
  EXPECT_TRUE(WaitFor([&] { return QApplication::focusWidget() == text3; }));
  auto* shown = qobject_cast<QPlainTextEdit*>(text3);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->toPlainText(), QString::fromStdString(header).replace("\r\n", "\n"));

  // Unticking writes nothing.
  QTest::mouseClick(check3, Qt::LeftButton, {}, QPoint(8, check3->height() / 2));
  EXPECT_FALSE(check3->isChecked());
  EXPECT_EQ(Listing(), header);
  EXPECT_EQ(editor.DocumentInPlace().generator.LineNumber, 14);
}

TEST_F(ColourPanel, ChoosingABackgroundFromTheListColoursBothCodeBoxes) {
  ASSERT_TRUE(ShowActive(window));
  QWidget* combo = WidgetOf(window, "Combo1");
  combo->setFocus();
  QTest::keyClick(combo, Qt::Key_Home);  // the first entry: "Negro"
  ASSERT_EQ(window.Get<ListControl>("Combo1").SelectedIndex(), 0);
  for (const char* box : {"Text3", "Text4"}) {
    EXPECT_EQ(window.Get<Control>(box).BackColour(), (Rgb{0, 0, 0})) << box;
    EXPECT_EQ(Shown(WidgetOf(window, box), QPoint(6, 6)), QColor(0, 0, 0)) << box;
  }
  EXPECT_TRUE(WaitFor([&] { return QApplication::focusWidget() == WidgetOf(window, "Text3"); }));
}

}  // namespace
}  // namespace ui::qt::testing
