// The Qt tests and the contract suite run in one QApplication on the
// offscreen platform, set up as the editor's main() sets it up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "ui/qt/application.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  // Each test process keeps its settings in a folder of its own, never in
  // the user's.
  const QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  // The offscreen display is a desktop's 1920 x 1080 (its own default,
  // 800 x 600, holds the editor's window at x1 only); a test of a smaller
  // display sets the platform's area.
  if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
    const QString screens = config.filePath("offscreen.json");
    QFile file(screens);
    if (file.open(QIODevice::WriteOnly)) {
      file.write(R"({"screens": [{"name": "offscreen", "x": 0, "y": 0, "width": 1920,
                    "height": 1080, "logicalDpi": 96, "logicalBpi": 96, "dpr": 1}]})");
      file.close();
      qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens).toLocal8Bit());
    }
  }
  QApplication application(argc, argv);
  ui::qt::SetUpApplication();
  ui::qt::InstallSpanishQtTexts();
  return RUN_ALL_TESTS();
}
