/*
 * Derives a control's font from a base font, replacing family and size only where the request can
 * be met.
 */
#include "ui/qt/fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include "ui/qt/convert.h"

namespace ui::qt {

namespace {
bool FixedWidthName(const QString& family) {
  static const QStringList names{"Source Code Pro", "Courier New", "Courier", "Consolas",
                                 "Lucida Console",  "Fixedsys",    "Terminal"};
  return names.contains(family, Qt::CaseInsensitive);
}
}  // namespace

QFont ResolveFont(const QFont& base, const std::string& family, double points) {
  QFont font = base;
  if (!family.empty()) {
    const QString name = ToQString(family);
    if (QFontDatabase::hasFamily(name)) {
      font.setFamily(name);
    } else if (FixedWidthName(name)) {
      // This replaces the whole font, its size included, so the base size is put back next.
      font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
      font.setPointSizeF(base.pointSizeF());
    }
  }
  // Applied last, so an explicit size wins whichever family was chosen.
  if (points > 0) font.setPointSizeF(points);
  return font;
}

}  // namespace ui::qt
