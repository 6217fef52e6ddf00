// The Qt main window never waits for a Spectrum run: a spray click returns
// while its run is held, and the window's own timer brings the dots once
// the run ended.
#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <string>

#include "core/embedded_spectrum.h"
#include "core/test_gated_runner.h"
#include "core/tramolux.h"
#include "ui/qt/tests/support.h"
#include "ui/screen.h"

namespace ui::qt::testing {
namespace {

// Two clicks return at once with their lines written; once the gate opens,
// the editor's picture holds the ink the Spectrum's run set, its RND dots.
TEST(SpectrumWaitsWindow, ASprayClickReturnsBeforeItsRunAndItsDotsComeAfter) {
  // The ROM the editor would boot: the dots are its RND's, whichever it is.
  std::string error;
  std::unique_ptr<core::EmbeddedSpectrum> spectrum = core::EmbeddedSpectrum::Start(error);
  if (!spectrum) GTEST_SKIP() << error;
  QtPlatform platform;
  core::Tramolux editor(platform);
  Window& window = editor.Window();
  const auto gate = std::make_shared<core::Gate>();
  editor.Spectrum().SetSpectrum(std::make_unique<core::GatedRunner>(std::move(spectrum), gate),
                                core::SpectrumWaits::kBriefly);
  ASSERT_TRUE(ShowActive(window));
  for (const char* name : {"Check3", "Option14"}) {
    QWidget* box = WidgetOf(window, name);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
  }
  ASSERT_TRUE(window.Get<OptionButton>("Option14").Value());
  QWidget* screen = WidgetOf(window, "Picture1");
  QTest::mouseClick(screen, Qt::LeftButton, {}, QPoint(200, 160));
  QTest::mouseClick(screen, Qt::LeftButton, {}, QPoint(60, 60));
  EXPECT_FALSE(gate->Forced()) << "the window waited for a run";
  EXPECT_NE(window.Get<TextBox>("Text3").Text().find("GOSUB 9000"), std::string::npos);
  EXPECT_TRUE(editor.Spectrum().SpectrumWaitsPending());
  const auto ink = [&] {
    int count = 0;
    for (int y = 0; y < Screen::kHeight; ++y)
      for (int x = 0; x < Screen::kWidth; ++x) count += editor.Document().canvas.Ink(x, y);
    return count;
  };
  EXPECT_EQ(ink(), 0) << "no dot before the run";
  gate->Set(true);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return !editor.Spectrum().SpectrumWaitsPending() && !editor.Spectrum().SpectrumBusy();
      },
      60'000));
  const std::optional<core::SpectrumShown>& run = editor.Spectrum().LastSpectrumRun();
  ASSERT_TRUE(run);
  for (int y = 0; y < Screen::kHeight; ++y) {
    for (int x = 0; x < Screen::kWidth; ++x) {
      ASSERT_EQ(editor.Document().canvas.Ink(x, y), core::DisplayInk(run->display, x, y))
          << x << "," << y;
    }
  }
  EXPECT_GT(ink(), 5);
}

}  // namespace
}  // namespace ui::qt::testing
