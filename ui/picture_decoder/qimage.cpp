#include "ui/picture_decoder/qimage.h"

#include <cstring>

namespace ui::picture {

static_assert(sizeof(Rgb) == 3, "ui::Rgb must be packed RGB so rows copy as RGB888");

namespace {

// Keeps the coverage of every pixel, or nothing where all of them are opaque.
void KeepAlpha(Image& result, std::vector<std::uint8_t> alpha) {
  for (const std::uint8_t coverage : alpha) {
    if (coverage != 255) {
      result.alpha = std::move(alpha);
      return;
    }
  }
}

}  // namespace

Image ToImage(const QImage& image) {
  Image result;
  if (image.isNull()) return result;
  // Read straight from the decoder's own 32-bit rows where it made them, so
  // that a big picture is not held once more in between.
  const bool has_alpha = image.hasAlphaChannel();
  const QImage::Format format = has_alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
  const QImage source = image.format() == format ? image : image.convertToFormat(format);
  result.width = source.width();
  result.height = source.height();
  const std::size_t count = static_cast<std::size_t>(result.width) * result.height;
  result.pixels.resize(count);
  std::vector<std::uint8_t> alpha(has_alpha ? count : 0);
  for (int y = 0; y < result.height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    const std::size_t start = static_cast<std::size_t>(y) * result.width;
    for (int x = 0; x < result.width; ++x) {
      const QRgb pixel = row[x];
      result.pixels[start + x] =
          Rgb{static_cast<std::uint8_t>(qRed(pixel)), static_cast<std::uint8_t>(qGreen(pixel)),
              static_cast<std::uint8_t>(qBlue(pixel))};
      if (has_alpha) alpha[start + x] = static_cast<std::uint8_t>(qAlpha(pixel));
    }
  }
  if (has_alpha) KeepAlpha(result, std::move(alpha));
  return result;
}

namespace {

bool Complete(const Image& image) {
  const std::size_t count = static_cast<std::size_t>(image.width) * image.height;
  return !image.Empty() && image.pixels.size() >= count &&
         (image.alpha.empty() || image.alpha.size() >= count);
}

}  // namespace

QImage ToQImage(const Image& image) {
  if (!Complete(image)) return QImage();
  if (!image.alpha.empty()) {
    QImage result(image.width, image.height, QImage::Format_ARGB32);
    for (int y = 0; y < image.height; ++y) {
      auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
      for (int x = 0; x < image.width; ++x) {
        const Rgb c = image.At(x, y);
        row[x] = qRgba(c.r, c.g, c.b, image.AlphaAt(x, y));
      }
    }
    return result;
  }
  QImage result(image.width, image.height, QImage::Format_RGB888);
  const std::size_t row_bytes = static_cast<std::size_t>(image.width) * sizeof(Rgb);
  for (int y = 0; y < image.height; ++y) {
    std::memcpy(result.scanLine(y), &image.pixels[image.Index(0, y)], row_bytes);
  }
  return result;
}

QImage ViewOf(const Image& image) {
  if (!Complete(image)) return QImage();
  if (!image.alpha.empty()) return ToQImage(image);
  return QImage(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height,
                static_cast<qsizetype>(image.width) * 3, QImage::Format_RGB888);
}

}  // namespace ui::picture
