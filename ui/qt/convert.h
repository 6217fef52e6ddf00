// Conversions between the toolkit-free ui types and their Qt counterparts.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <string>

#include "base/image.h"
#include "base/rgb.h"
#include "ui/picture_decoder/qimage.h"

namespace ui::qt {

// Texts are UTF-8 on the logic's side.
inline QString ToQString(const std::string& text) {
  return QString::fromStdString(text);
}
inline std::string ToStd(const QString& text) {
  return text.toStdString();
}

inline QColor ToQColor(Rgb c) {
  return QColor(c.r, c.g, c.b);
}
inline Rgb ToRgb(const QColor& c) {
  return Rgb{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
             static_cast<std::uint8_t>(c.blue())};
}

// Pictures both ways, as the picture decoder converts them.
using picture::ToImage;
using picture::ToQImage;
using picture::ViewOf;

}  // namespace ui::qt
