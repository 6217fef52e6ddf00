// The settings, the save dialog and the copy button on the Qt platform,
// driven by real input events.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include "core/tramolux.h"
#include "ui/qt/layout.h"
#include "ui/qt/tests/support.h"

namespace ui::qt::testing {
namespace {

struct OutputOnQt : ::testing::Test {
  OutputOnQt() : editor(platform), window(editor.Window()) {}
  void Click(Window& in, const char* name) {
    QTest::mouseClick(WidgetOf(in, name), Qt::LeftButton);
  }

  QtPlatform platform;
  core::Tramolux editor;
  Window& window;
};

TEST_F(OutputOnQt, TheRealDialogSavesTheListing) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const CurrentFolder here(folder.path());
  ASSERT_TRUE(ShowActive(window));
  ReplaceTextAsUser(window, "Text3", "\r\n10 PLOT 1,2\r\n20 REM Año");

  Click(window, "Command27");
  Window* dialog = platform.FindWindow("Formsave");
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(WaitFor([&] { return dialog->IsShown(); }));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&FormOf(*dialog)));
  EXPECT_EQ(FormOf(*dialog).findChild<QWidget*>(kFallbackAreaName), nullptr);
  EXPECT_EQ(FormOf(*dialog).windowModality(), Qt::ApplicationModal);

  QWidget* name = WidgetOf(*dialog, "Text1");
  Click(*dialog, "Text1");
  EXPECT_TRUE(WaitFor([&] {
    return dialog->Get<TextBox>("Text1").BackColour() == Rgb{255, 224, 192};
  }));
  QTest::keyClicks(name, "  mi prog ");
  Click(*dialog, "Command1");
  EXPECT_TRUE(WaitFor([&] { return !dialog->IsShown(); }));

  QFile file(folder.filePath("mi prog.asc"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("10 PLOT 1,2\r\n20 REM A\xF1o\r\n"));
  EXPECT_EQ(dialog->Get<FileList>("File1").Files(), std::vector<std::string>{"mi prog.asc"});
}

// The save dialog's file list with the keys: the highlighted file's name
// goes into the name box as a click puts it there, and Enter saves to it as
// a double click does (here to the drawing's own file).
TEST_F(OutputOnQt, TheKeysChooseTheFileToSaveTo) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const CurrentFolder here(folder.path());
  QFile other(folder.filePath("dos.asc"));
  ASSERT_TRUE(other.open(QIODevice::WriteOnly) && other.write("otro") == 4);
  other.close();
  ASSERT_TRUE(ShowActive(window));
  ReplaceTextAsUser(window, "Text3", "\r\n10 PLOT 1,2");
  Click(window, "Command27");
  Window* dialog = platform.FindWindow("Formsave");
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(WaitFor([&] { return dialog->IsShown(); }));
  QTest::keyClicks(WidgetOf(*dialog, "Text1"), "uno");
  Click(*dialog, "Command1");
  ASSERT_TRUE(WaitFor([&] { return !dialog->IsShown(); }));

  ReplaceTextAsUser(window, "Text3", "\r\n10 PLOT 3,4");
  Click(window, "Command27");
  ASSERT_TRUE(WaitFor([&] { return dialog->IsShown(); }));
  QWidget* list = WidgetOf(*dialog, "File1");
  list->setFocus(Qt::TabFocusReason);
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(dialog->Get<TextBox>("Text1").Text(), "dos.asc");
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(dialog->Get<TextBox>("Text1").Text(), "uno.asc");
  QTest::keyClick(list, Qt::Key_Enter);
  EXPECT_TRUE(WaitFor([&] { return !dialog->IsShown(); }));
  QFile saved(folder.filePath("uno.asc"));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), QByteArray("10 PLOT 3,4\r\n"));
  ASSERT_TRUE(other.open(QIODevice::ReadOnly));
  EXPECT_EQ(other.readAll(), QByteArray("otro"));
}

TEST_F(OutputOnQt, StepButtonsFontSizesAndTheCopyButton) {
  ASSERT_TRUE(ShowActive(window));
  Click(window, "Command33");
  EXPECT_EQ(window.Get<TextBox>("Text1").Text(), "20");
  EXPECT_TRUE(window.Get<TextBox>("Text1").HasFocus());
  Click(window, "Command38");
  EXPECT_EQ(window.Get<TextBox>("Text4").Text(), " 9100\r\n");
  EXPECT_EQ(editor.DocumentInPlace().generator.LineNumber,
            20);  // Text1 lost the focus to the button

  Click(window, "Option9");
  for (const char* box : {"Text3", "Text4"}) {
    EXPECT_EQ(WidgetOf(window, box)->font().pointSizeF(), 14) << box;
  }

  ReplaceTextAsUser(window, "Text3", "\r\n10 PLOT 1,2");
  Click(window, "Command35");
  // The copy is the program a save writes: a start marker is no line of it.
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "\r\n10 PLOT 1,2\r\n");
}

}  // namespace
}  // namespace ui::qt::testing
