#include <QImageReader>
#include <QString>

#include "ui/picture_decoder/picture_decoder.h"
#include "ui/picture_decoder/qimage.h"

namespace ui::picture {

bool DecoderAvailable() {
  return true;
}

namespace {

// The memory a picture of this size and format takes decoded, as Qt counts
// it against its limit: whole rows of 32-bit words.
std::uint64_t DecodedBytes(const QSize& size, QImage::Format format) {
  const int bits =
      format == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(format).bitsPerPixel();
  const std::uint64_t row = (static_cast<std::uint64_t>(size.width()) * bits + 31) / 32 * 4;
  return row * static_cast<std::uint64_t>(size.height());
}

}  // namespace

PictureRead Decode(const std::string& path) {
  // The limit is Qt's, one for the whole program; setting it here makes it
  // hold wherever the decoder is used, with or without a window system.
  QImageReader::setAllocationLimit(kMemoryLimitMb);
  QImageReader reader(QString::fromStdString(path));
  reader.setDecideFormatFromContent(true);
  // What the file's header says, before anything is decoded.
  const QSize size = reader.size();
  const QImage::Format format = reader.imageFormat();
  const QImage image = reader.read();
  if (!image.isNull()) return {ToImage(image)};
  PictureRead refused{std::nullopt, PictureRead::Refusal::kNotAPicture};
  if (reader.error() == QImageReader::FileNotFoundError ||
      reader.error() == QImageReader::DeviceError) {
    refused.refusal = PictureRead::Refusal::kUnreadable;
  } else if (size.isValid() &&
             DecodedBytes(size, format) > std::uint64_t{kMemoryLimitMb} * 1024 * 1024) {
    refused.refusal = PictureRead::Refusal::kTooLarge;
    refused.width = size.width();
    refused.height = size.height();
    refused.bytes = DecodedBytes(size, format);
  }
  return refused;
}

}  // namespace ui::picture
