// The fills and the airbrush in the Qt main window, driven by real input:
// a fill's rows come from the event loop when it is idle, so STOP and the
// close box reach it between them.
#include <gtest/gtest.h>

#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <set>

#include "core/tramolux.h"
#include "ui/qt/tests/support.h"
#include "ui/screen.h"

namespace ui::qt::testing {
namespace {

// A black outline put into the document, not into its listing.
void Outline(core::Tramolux& editor, int left, int top, int right, int bottom) {
  editor.EditDocument("", [&](model::Drawing& d) {
    d.canvas.DrawBox(left, top, right, bottom, Rgb{0, 0, 0});
  });
}

struct ArtisticModes : ::testing::Test {
  ArtisticModes()
      : editor(platform), window(editor.Window()), screen(WidgetOf(window, "Picture1")) {}
  Screen& Surface() { return window.Get<ScreenControl>("Picture1").Surface(); }
  void Select(const char* mode) {
    QTest::mouseClick(WidgetOf(window, mode), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(window.Get<OptionButton>(mode).Value()) << mode;
  }
  // Widget pixels: two per screen pixel.
  void ClickScreen(int x, int y) {
    QTest::mouseClick(screen, Qt::LeftButton, {}, QPoint(2 * x, 2 * y));
  }
  // The press paints a fill's first row; the event loop the others.
  bool FillEnds() {
    return WaitFor([this] { return !editor.Screen().FillRunning(); });
  }
  // The rows with ink in column x.
  int InkRows(int x) {
    int rows = 0;
    for (int y = 0; y < Screen::kHeight; ++y)
      rows += Surface().Pixel(x, y) != Surface().Background();
    return rows;
  }

  QtPlatform platform;
  core::Tramolux editor;
  Window& window;
  QWidget* screen;
};

TEST_F(ArtisticModes, AClickInAFillModePaints) {
  ASSERT_TRUE(ShowActive(window));
  Select("Option5");
  ClickScreen(100, 100);
  ASSERT_TRUE(FillEnds());
  EXPECT_EQ(InkRows(100), Screen::kHeight);
  for (Rgb pixel : Surface().Pixels()) ASSERT_EQ(pixel, (Rgb{0, 0, 0}));
}

// The widget repaints only the rows that changed; what the window shows
// must still be the surface, pixel for pixel.
TEST_F(ArtisticModes, TheWindowShowsTheSurfaceAsTheFillGoes) {
  ASSERT_TRUE(ShowActive(window));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&FormOf(window)));
  const auto shown = [this] {
    const QPoint at = screen->mapTo(&FormOf(window), QPoint(0, 0));
    return screen->screen()
        ->grabWindow(FormOf(window).winId(), at.x(), at.y(), screen->width(), screen->height())
        .toImage();
  };
  const auto matches = [&](const QImage& image) {
    for (int y = 0; y < Screen::kHeight; ++y) {
      for (int x = 0; x < Screen::kWidth; ++x) {
        const Rgb p = Surface().Pixel(x, y);
        if (image.pixelColor(2 * x + 1, 2 * y + 1) != QColor(p.r, p.g, p.b)) return false;
      }
    }
    return true;
  };
  editor.EditDocument("", [](model::Drawing& d) { d.canvas.SetPixel(0, 0, Rgb{0, 0, 0}); });
  EXPECT_TRUE(WaitFor([&] { return matches(shown()); }));
  Outline(editor, 40, 30, 120, 90);  // many rows at once
  EXPECT_TRUE(WaitFor([&] { return matches(shown()); }));
  Select("Option11");
  QTimer::singleShot(0, [this] {
    QTest::mouseClick(WidgetOf(window, "Command37"), Qt::LeftButton, {}, QPoint(5, 5));
  });
  ClickScreen(60, 50);  // stopped after its first row
  ASSERT_TRUE(FillEnds());
  EXPECT_TRUE(WaitFor([&] { return matches(shown()); }));
  ClickScreen(60, 70);  // the rest of the box, row by row
  ASSERT_TRUE(FillEnds());
  EXPECT_TRUE(WaitFor([&] { return matches(shown()); }));
  EXPECT_EQ(Surface().Pixel(60, 89), (Rgb{0, 0, 0}));
}

TEST_F(ArtisticModes, StopEndsARunningFill) {
  ASSERT_TRUE(ShowActive(window));
  editor.PresetCodeGeneration(true);
  Select("Option11");
  // Queued now, so it is handled at the fill's first pause.
  QTimer::singleShot(0, [this] {
    QTest::mouseClick(WidgetOf(window, "Command37"), Qt::LeftButton, {}, QPoint(5, 5));
  });
  ClickScreen(100, 100);
  ASSERT_TRUE(FillEnds());
  EXPECT_EQ(InkRows(100), 1);
  EXPECT_EQ(editor.DocumentInPlace().generator.LineNumber, 12);
  EXPECT_FALSE(editor.Gesture().FillStopRequested);
}

TEST_F(ArtisticModes, TheCloseBoxEndsARunningFill) {
  ASSERT_TRUE(ShowActive(window));
  Select("Option12");
  QTimer::singleShot(0, [this] { FormOf(window).close(); });
  ClickScreen(99, 100);
  ASSERT_TRUE(FillEnds());
  EXPECT_EQ(InkRows(99), 1);
  EXPECT_FALSE(window.IsShown());
}

TEST_F(ArtisticModes, TheAirbrushSpraysWhatItsBarsSay) {
  ASSERT_TRUE(ShowActive(window));
  auto* aperture = qobject_cast<QScrollBar*>(WidgetOf(window, "HScroll1"));
  auto* density = qobject_cast<QScrollBar*>(WidgetOf(window, "HScroll2"));
  ASSERT_NE(aperture, nullptr);
  ASSERT_NE(density, nullptr);
  EXPECT_EQ(aperture->minimum(), 2);
  EXPECT_EQ(aperture->maximum(), 26);
  EXPECT_EQ(density->maximum(), 48);
  aperture->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  density->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(window.Get<Label>("Label35").Caption(), "12");
  EXPECT_EQ(window.Get<Label>("Label37").Caption(), "14");

  editor.PresetCodeGeneration(true);
  Select("Option14");
  ClickScreen(100, 50);
  std::set<std::pair<int, int>> dots;
  for (int y = 0; y < Screen::kHeight; ++y) {
    for (int x = 0; x < Screen::kWidth; ++x) {
      if (Surface().Pixel(x, y) != Surface().Background()) dots.insert({x, y});
    }
  }
  EXPECT_GE(dots.size(), 1u);
  EXPECT_LE(dots.size(), 14u);
  for (auto [x, y] : dots) {
    EXPECT_TRUE(x >= 94 && x <= 105 && y >= 45 && y <= 56) << x << "," << y;
  }
  EXPECT_EQ(window.Get<TextBox>("Text3").Text(),
            "\r\n10 LET ra=12: LET ds=14: LET x=100: LET y=125: GOSUB 9000");
}

TEST(QtPlatform, RandomNumbersAreUniformInZeroToOne) {
  QtPlatform platform;
  double sum = 0;
  std::set<double> distinct;
  for (int i = 0; i < 10000; ++i) {
    const double v = platform.Random();
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 1);
    sum += v;
    distinct.insert(v);
  }
  EXPECT_NEAR(sum / 10000, 0.5, 0.02);
  EXPECT_GT(distinct.size(), 9990u);
}

}  // namespace
}  // namespace ui::qt::testing
