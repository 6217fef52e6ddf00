// "Probar en un emulador" in the window: F5 starts the emulator, here a
// stand-in script in the test's PATH that keeps its arguments and the tape
// it was given.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "converter/command.h"
#include "core/tramolux.h"
#include "ui/qt/tests/support.h"

namespace ui::qt::testing {
namespace {

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(EmulatorWindow, F5StartsTheEmulatorOnTheProgramsTape) {
  QTemporaryDir bin;
  QTemporaryDir temporary;
  ASSERT_TRUE(bin.isValid() && temporary.isValid());
  const QString emulator = bin.filePath("fuse-gtk");
  {
    QFile script(emulator);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The arguments appear whole or not at all: the test reads them as soon
    // as the file exists.
    script.write(
        "#!/bin/sh\ncp \"$1\" \"$0.tap\"\nprintf '%s\\n' \"$PWD\" \"$@\" > \"$0.part\"\n"
        "mv \"$0.part\" \"$0.args\"\n");
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  const QByteArray old_path = qgetenv("PATH");
  const QByteArray old_tmpdir = qgetenv("TMPDIR");
  qputenv("PATH", bin.path().toLocal8Bit() + ":" + old_path);  // first of the Fuses
  qputenv("TMPDIR", temporary.path().toLocal8Bit());
  {
    QtPlatform platform;
    core::Tramolux editor(platform);
    ASSERT_TRUE(ShowActive(editor.Window()));
    QWidget* listing = WidgetOf(editor.Window(), "Text3");
    QTest::mouseClick(listing, Qt::LeftButton);
    QTest::keyClicks(listing, "10 PRINT \"HOLA\"");
    QTest::keyClick(&FormOf(editor.Window()), Qt::Key_F5);
    ASSERT_TRUE(WaitFor([&] { return QFile::exists(emulator + ".args"); }));
    const QList<QByteArray> args = Contents(emulator + ".args").split('\n');
    ASSERT_GE(args.size(), 2);
    EXPECT_TRUE(args[0].startsWith(temporary.path().toLocal8Bit() + "/plumio-"));
    EXPECT_EQ(args[1], args[0] + "/plumio.tap");
    ASSERT_TRUE(WaitFor([&] {
      return Contents(emulator + ".tap").size() ==
             static_cast<qsizetype>(
                 converter::ConvertListing("10 PRINT \"HOLA\"\r\n", "plumio    ").tape.size());
    }));
    EXPECT_EQ(Contents(emulator + ".tap").toStdString(),
              converter::ConvertListing("10 PRINT \"HOLA\"\r\n", "plumio    ").tape);
  }
  qputenv("PATH", old_path);
  qputenv("TMPDIR", old_tmpdir);
}

}  // namespace
}  // namespace ui::qt::testing
