#include "ui/qt/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "ui/qt/convert.h"

namespace ui::qt {

void ClearClipboard() {
  QGuiApplication::clipboard()->clear();
}

void SetClipboardText(const std::string& text) {
  QGuiApplication::clipboard()->setText(ToQString(text));
}

std::string ClipboardText() {
  return ToStd(QGuiApplication::clipboard()->text());
}

void SetClipboardPicture(const Image& picture) {
  QGuiApplication::clipboard()->setImage(ToQImage(picture));
}

std::optional<Image> ClipboardPicture() {
  const QImage image = QGuiApplication::clipboard()->image();
  if (image.isNull()) return std::nullopt;
  return ToImage(image);
}

}  // namespace ui::qt
