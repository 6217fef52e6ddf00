// The Qt tests and the contract suite run in one QApplication on the
// offscreen platform, set up as the editor's main() sets it up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "ui/qt/application.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  // Each test process keeps its settings in a folder of its own, never in
  // the user's.
  const QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  QApplication application(argc, argv);
  ui::qt::SetUpApplication();
  ui::qt::InstallSpanishQtTexts();
  return RUN_ALL_TESTS();
}
