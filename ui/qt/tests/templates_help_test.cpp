// The template picker, the zoom window and the help window on the Qt
// platform, driven by real input events.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "core/tramolux.h"
#include "ui/qt/tests/support.h"
#include "ui/screen.h"

namespace ui::qt::testing {
namespace {

struct Windows : ::testing::Test {
  Windows() : editor(platform), window(editor.Window()) {}
  Screen& Surface() { return window.Get<ScreenControl>("Picture1").Surface(); }
  void Click(Window& on, const char* name) {
    QTest::mouseClick(WidgetOf(on, name), Qt::LeftButton);
  }
  // Opens the picker with its button and moves its lists to `folder`, as
  // their handlers do when the user goes there; nullptr when it did not open.
  Window* OpenPickerIn(const QString& folder) {
    if (!ShowActive(window)) return nullptr;
    Click(window, "Command28");
    Window* picker = platform.FindWindow("Formopen");
    if (picker == nullptr || !WaitFor([&] { return picker->IsShown(); })) return nullptr;
    picker->Get<DirList>("Dir1").SetPath(folder.toStdString());
    picker->Get<FileList>("File1").SetPath(folder.toStdString());
    return picker;
  }

  QtPlatform platform;
  core::Tramolux editor;
  Window& window;
};

TEST_F(Windows, TheRealPickerPutsAPictureFileOntoTheScreen) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QImage picture(300, 100, QImage::Format_RGB32);
  picture.fill(QColor(200, 0, 0));
  picture.setPixel(255, 99, qRgb(0, 0, 250));
  const QString file = QDir(folder.path()).filePath("plantilla.png");
  ASSERT_TRUE(picture.save(file));

  Window* picker = OpenPickerIn(folder.path());
  ASSERT_NE(picker, nullptr);
  ASSERT_TRUE(ClickFile(*picker, file));
  EXPECT_TRUE(picker->Get<PictureControl>("Image2").Picture().has_value());
  Click(*picker, "Command1");

  EXPECT_FALSE(picker->IsShown());
  EXPECT_EQ(Surface().Pixel(0, 0), (Rgb{200, 0, 0}));
  EXPECT_EQ(Surface().Pixel(255, 99), (Rgb{0, 0, 250}));
  EXPECT_EQ(Surface().Pixel(10, 100), Surface().Background());  // under the picture
}

// "&Abrir" loads the picture highlighted with the keys, not the one clicked
// last; Enter on the list loads the highlighted one too.
TEST_F(Windows, TheKeysChooseThePictureInTheRealPicker) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const Rgb red{200, 0, 0}, blue{0, 0, 250};
  for (const auto& [name, colour] : {std::pair{"a.png", red}, std::pair{"b.png", blue}}) {
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(QColor(colour.r, colour.g, colour.b));
    ASSERT_TRUE(picture.save(QDir(folder.path()).filePath(name)));
  }
  Window* picker = OpenPickerIn(folder.path());
  ASSERT_NE(picker, nullptr);
  ASSERT_TRUE(ClickFile(*picker, QDir(folder.path()).filePath("a.png")));
  QWidget* list = WidgetOf(*picker, "File1");
  QTest::keyClick(list, Qt::Key_Down);
  const auto& preview = picker->Get<PictureControl>("Picture1").Picture();
  ASSERT_TRUE(preview.has_value());
  EXPECT_EQ(preview->At(0, 0), blue);
  Click(*picker, "Command1");
  EXPECT_FALSE(picker->IsShown());
  EXPECT_EQ(Surface().Pixel(0, 0), blue);

  Click(window, "Command28");
  ASSERT_TRUE(WaitFor([&] { return picker->IsShown(); }));
  list->setFocus(Qt::TabFocusReason);
  QTest::keyClick(list, Qt::Key_Up);
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_FALSE(picker->IsShown());
  EXPECT_EQ(Surface().Pixel(0, 0), red);
}

TEST_F(Windows, TheZoomWindowOpensAtTwiceTheScreenAndItsImageFollowsAResize) {
  editor.EditDocument("", [](model::Drawing& d) {
    d.canvas.SetTemplate(std::make_shared<const Image>(SolidImage(256, 176, Rgb{0, 128, 0})));
  });
  ASSERT_TRUE(ShowActive(window));
  Click(window, "Command16");
  Window* zoom = platform.FindWindow("Form1");
  ASSERT_NE(zoom, nullptr);
  ASSERT_TRUE(WaitFor([&] { return zoom->IsShown(); }));
  QWidget* image = WidgetOf(*zoom, "Image1");
  EXPECT_EQ(FormOf(*zoom).size(), QSize(512, 352));
  EXPECT_EQ(image->geometry(), QRect(0, 0, 512, 352));
  // The user drags the frame: the image follows at once, not only at the
  // timer's next tick.
  zoom->Get<Timer>("Timer1").SetEnabled(false);
  FormOf(*zoom).resize(640, 300);
  EXPECT_TRUE(WaitFor([&] { return image->size() == QSize(640, 300); })) << image->width();
  // Made smaller than the image, too.
  FormOf(*zoom).resize(200, 150);
  EXPECT_TRUE(WaitFor([&] { return image->size() == QSize(200, 150); })) << image->width();
  // Closed and zoomed again: twice the screen inside its frame once more,
  // with the template of the moment.
  zoom->Close();
  editor.EditDocument("", [](model::Drawing& d) {
    d.canvas.SetTemplate(std::make_shared<const Image>(SolidImage(10, 10, Rgb{0, 0, 200})));
  });
  Click(window, "Command16");
  ASSERT_TRUE(WaitFor([&] { return zoom->IsShown(); }));
  EXPECT_EQ(FormOf(*zoom).size(), QSize(512, 352));
  EXPECT_EQ(image->size(), QSize(512, 352));
  EXPECT_EQ(zoom->Get<PictureControl>("Image1").Picture()->width, 10);
}

TEST_F(Windows, TheHelpButtonOpensOneHelpWindow) {
  ASSERT_TRUE(ShowActive(window));
  Click(window, "Command36");
  Click(window, "Command36");
  Window* help = platform.FindWindow("Form2");
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(WaitFor([&] { return help->IsShown(); }));
  int help_windows = 0;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    help_windows += top->objectName() == "Form2" && top->isVisible();
  }
  EXPECT_EQ(help_windows, 1);
  // Read only: typing changes nothing.
  QWidget* box = WidgetOf(*help, "Text3");
  const std::string text = help->Get<TextBox>("Text3").Text();
  box->setFocus();
  QTest::keyClicks(box, "abc");
  EXPECT_EQ(help->Get<TextBox>("Text3").Text(), text);
}

}  // namespace
}  // namespace ui::qt::testing
