#include "ui/qt/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QStyleFactory>
#include <QTranslator>

namespace ui::qt {

void SetUpApplication() {
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  // The names the user's settings file is known by (ui/qt/platform.h).
  QCoreApplication::setOrganizationName(QStringLiteral("plumio"));
  QCoreApplication::setApplicationName(QStringLiteral("plumio"));
}

bool InstallSpanishQtTexts(const QString& folder) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  const QString where =
      folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
  if (!translator->load(QStringLiteral("qtbase_es"), where) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return false;
  }
  return true;
}

}  // namespace ui::qt
