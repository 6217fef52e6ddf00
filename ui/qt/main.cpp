// The editor: the main window on the Qt window system.
#include <QApplication>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>

#include "core/tramolux.h"
#include "ui/qt/platform.h"

namespace {

bool HaveDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (!HaveDisplay()) {
    std::fprintf(stderr,
                 "plumio: no display to open the editor on; run it as "
                 "'xvfb-run -a -s \"-screen 0 1366x768x24\" %s'\n",
                 argv[0]);
    return 1;
  }
  QApplication application(argc, argv);
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  QApplication::setQuitOnLastWindowClosed(false);  // the main window decides

  ui::qt::QtPlatform platform;
  core::Tramolux editor(platform);
  if (ui::qt::QtWindow* main_window = platform.FindQtWindow("Tramolux")) {
    main_window->SetClosedHook([] { QCoreApplication::quit(); });
  }
  editor.Window().Show(false);
  return application.exec();
}
