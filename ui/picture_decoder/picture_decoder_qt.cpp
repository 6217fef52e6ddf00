#include <QImageReader>
#include <QString>

#include "ui/picture_decoder/picture_decoder.h"
#include "ui/picture_decoder/qimage.h"

namespace ui::picture {

bool DecoderAvailable() {
  return true;
}

std::optional<Image> DecodeFile(const std::string& path) {
  // The limit is Qt's, one for the whole program; setting it here makes it
  // hold wherever the decoder is used, with or without a window system.
  QImageReader::setAllocationLimit(kMemoryLimitMb);
  QImageReader reader(QString::fromStdString(path));
  reader.setDecideFormatFromContent(true);
  const QImage image = reader.read();
  if (image.isNull()) return std::nullopt;
  return ToImage(image);
}

}  // namespace ui::picture
