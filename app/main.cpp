// The editor: the main window on the Qt window system.
#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/interface_language.h"
#include "core/tramolux.h"
#include "texts/catalogue.h"
#include "ui/qt/application.h"
#include "ui/qt/platform.h"

namespace {

bool HaveDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

constexpr const char* kUsage =
    "usage: plumio [--help | --version | FILE.asc]\n"
    "Opens the ZX Spectrum drawing editor; with FILE.asc, opens that saved listing to go\n"
    "on drawing it, as the open button does.\n";

// --help and --version answer without a display; one other argument that is
// no option is the listing to open (`listing`); anything else stops the
// editor before it starts. Returns the exit status, or -1 to go on.
int HandleArguments(int argc, char** argv, std::string& listing) {
  if (argc < 2) return -1;
  if (argc == 2 && argv[1][0] != '-') {
    listing = argv[1];
    return -1;
  }
  if (argc == 3 && std::strcmp(argv[1], "--") == 0) {
    listing = argv[2];
    return -1;
  }
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("plumio %s\n", PLUMIO_VERSION);
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  std::fprintf(stderr, "plumio: unknown argument '%s' (try --help)\n", argv[1]);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string listing;
  if (const int status = HandleArguments(argc, argv, listing); status >= 0) return status;
  if (!HaveDisplay()) {
    std::fprintf(stderr,
                 "plumio: no display to open the editor on; run it as "
                 "'xvfb-run -a -s \"-screen 0 1366x768x24\" %s'\n",
                 argv[0]);
    return 1;
  }
  QApplication application(argc, argv);
  ui::qt::SetUpApplication();
  QIcon icon;
  icon.addFile(":/icons/plumio-48.png");
  icon.addFile(":/icons/plumio-256.png");
  QApplication::setWindowIcon(icon);
  QApplication::setQuitOnLastWindowClosed(false);  // the main window decides

  ui::qt::QtPlatform platform;
  // The language before the first window: the kept choice, else the
  // locale's. Qt's standard buttons follow it (English is Qt's own).
  const texts::Language language = core::InterfaceLanguage(platform);
  texts::UseLanguage(language, texts::CatalogueFolder());
  if (language == texts::Language::kSpanish) ui::qt::InstallSpanishQtTexts();
  core::Tramolux editor(platform);
  if (ui::qt::QtWindow* main_window = platform.FindQtWindow("Tramolux")) {
    main_window->SetClosedHook([] { QCoreApplication::quit(); });
  }
  editor.Window().Show(false);
  // The Spectrum boots once the window is up; without a usable ROM the
  // editor works on, with its own picture only. A listing named on the
  // command line opens then, so that it shows what the Spectrum draws.
  // A ROM chosen that cannot be used gives way to the usual one, and the
  // status line says why.
  QTimer::singleShot(
      0, [&editor, listing] { editor.StartUp(listing, core::SpectrumWaits::kBriefly); });
  return application.exec();
}
