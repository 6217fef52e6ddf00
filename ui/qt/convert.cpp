/*
 * Copies pictures between the toolkit-free Image and QImage, row by row in RGB888; an unusable
 * input gives an empty result instead of an error.
 */
#include "ui/qt/convert.h"

#include <cstring>

namespace ui::qt {

static_assert(sizeof(Rgb) == 3, "ui::Rgb must be packed RGB so rows copy as RGB888");

Image ToImage(const QImage& image) {
  Image result;
  if (image.isNull()) return result;
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  result.width = rgb.width();
  result.height = rgb.height();
  result.pixels.resize(static_cast<std::size_t>(result.width) * result.height);
  const std::size_t row_bytes = static_cast<std::size_t>(result.width) * sizeof(Rgb);
  // QImage pads each scan line to a multiple of four bytes, while Image rows are contiguous: at
  // width 5, 15 bytes are copied from a 16-byte line. One block copy would skew the picture.
  for (int y = 0; y < result.height; ++y) {
    std::memcpy(&result.pixels[static_cast<std::size_t>(y) * result.width], rgb.constScanLine(y),
                row_bytes);
  }
  return result;
}

QImage ToQImage(const Image& image) {
  // A pixel vector shorter than width times height would be read past its end below.
  if (image.Empty() || image.pixels.size() < static_cast<std::size_t>(image.width) * image.height) {
    return QImage();
  }
  QImage result(image.width, image.height, QImage::Format_RGB888);
  const std::size_t row_bytes = static_cast<std::size_t>(image.width) * sizeof(Rgb);
  for (int y = 0; y < image.height; ++y) {
    std::memcpy(result.scanLine(y), &image.pixels[static_cast<std::size_t>(y) * image.width],
                row_bytes);
  }
  return result;
}

}  // namespace ui::qt
