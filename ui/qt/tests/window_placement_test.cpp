// Where windows open: a secondary window opens centred on the main window,
// inside the screen's available area; the main window where it is put.
#include <gtest/gtest.h>

#include <QScreen>
#include <QTest>

#include "core/tramolux.h"
#include "ui/qt/tests/support.h"

namespace ui::qt::testing {
namespace {

QRect Frame(Window& window) {
  return FormOf(window).frameGeometry();
}

// Within a pixel: an odd size has no middle pixel.
bool CentredOn(Window& window, Window& main) {
  const QPoint offset = Frame(window).center() - Frame(main).center();
  return std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1;
}

QRect Area(Window& window) {
  return FormOf(window).screen()->availableGeometry();
}

class Placement : public ::testing::Test {
 protected:
  Placement()
      : main(platform.CreateWindow(
            {.name = "Main", .controls = {{.kind = Kind::Label, .name = "Label1"}}})),
        dialog(platform.CreateWindow(
            {.name = "Dialog", .controls = {{.kind = Kind::Label, .name = "Label1"}}})) {
    main.Resize(400, 300);
    dialog.Resize(200, 120);
  }

  QtPlatform platform;
  Window& main;
  Window& dialog;
};

TEST_F(Placement, ASecondaryWindowOpensCentredOnTheMainOneEachTime) {
  FormOf(main).move(40, 30);
  ASSERT_TRUE(ShowActive(main));
  EXPECT_EQ(Frame(main).topLeft(), QPoint(40, 30));  // the main window stays where it was put

  dialog.Show(true);
  EXPECT_TRUE(CentredOn(dialog, main)) << Frame(dialog).x() << "," << Frame(dialog).y();
  // Moved while it is open, it stays; opened again, it follows the main window.
  FormOf(dialog).move(0, 0);
  dialog.Show(true);
  EXPECT_EQ(Frame(dialog).topLeft(), QPoint(0, 0));
  dialog.Hide();
  FormOf(main).move(150, 100);
  ASSERT_TRUE(WaitFor([&] { return Frame(main).topLeft() == QPoint(150, 100); }));
  dialog.Show(false);
  EXPECT_TRUE(CentredOn(dialog, main));
}

TEST_F(Placement, AWindowThatWouldLeaveTheScreenIsKeptInside) {
  const QRect area = Area(main);
  dialog.Resize(300, 200);
  main.Resize(100, 80);
  // The main window's middle near each corner of the area in turn.
  for (const QPoint corner : {area.bottomRight() - QPoint(60, 50), area.topLeft()}) {
    FormOf(main).move(corner);
    ASSERT_TRUE(ShowActive(main));
    // Where one window manager put it: at the bottom right, partly off the screen.
    FormOf(dialog).move(area.bottomRight() - QPoint(100, 100));
    dialog.Show(false);
    EXPECT_TRUE(area.contains(Frame(dialog))) << corner.x() << "," << corner.y();
    dialog.Hide();
  }
}

TEST_F(Placement, WithTheMainWindowHiddenTheWindowIsLeftWhereItIs) {
  FormOf(dialog).move(17, 23);
  dialog.Show(false);
  EXPECT_EQ(Frame(dialog).topLeft(), QPoint(17, 23));
}

// As far inside the area as its size lets it be.
bool KeptInside(const QRect& frame, const QRect& area) {
  return frame.left() >= area.left() && frame.top() >= area.top() &&
         (frame.right() <= area.right() || frame.left() == area.left()) &&
         (frame.bottom() <= area.bottom() || frame.top() == area.top());
}

// The editor's own windows. The offscreen screen is smaller than the editor,
// so they are centred as far as the screen lets them.
TEST(EditorPlacement, TheSaveDialogAndTheHelpOpenCentredOnTheEditor) {
  QtPlatform platform;
  core::Tramolux editor(platform);
  Window& window = editor.Window();
  ASSERT_TRUE(ShowActive(window));
  QTest::mouseClick(WidgetOf(window, "Command36"), Qt::LeftButton);
  QTest::mouseClick(WidgetOf(window, "Command27"), Qt::LeftButton);
  Window* help = platform.FindWindow("Form2");
  Window* save = platform.FindWindow("Formsave");
  ASSERT_TRUE(help != nullptr && save != nullptr);
  ASSERT_TRUE(WaitFor([&] { return help->IsShown() && save->IsShown(); }));
  EXPECT_TRUE(KeptInside(Frame(*help), Area(window)));
  EXPECT_TRUE(KeptInside(Frame(*save), Area(window)));
  ASSERT_LE(Frame(window).height(), Area(window).height());
  EXPECT_LE(std::abs(Frame(*save).center().y() - Frame(window).center().y()), 1);
}

}  // namespace
}  // namespace ui::qt::testing
