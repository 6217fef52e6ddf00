// A temporary folder of picture files that are not what they seem: empty,
// cut short, misnamed, enormous, tiny, partly transparent, or folders.
#pragma once

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace ui::qt::testing {

// The colours of the readable pictures of the folder.
inline constexpr QRgb kJpegColour = 0xff0000c8;  // the JPEG named .bmp
inline constexpr QRgb kDotColour = 0xff0a141e;   // the 1x1 picture

class HostileFolder {
 public:
  // Side of the enormous pictures: 30000 x 30000 would take 3.6 GB decoded.
  static constexpr int kHugeSide = 30000;

  HostileFolder() {
    Write("vacia.png", {});
    const QByteArray png = Encoded(Solid(64, 64, 0xff336699), "PNG");
    Write("cortada.png", png.left(png.size() / 2));
    Write("foto.bmp", Encoded(Solid(64, 40, kJpegColour), "JPEG"));
    Write("texto.bmp", "Esto no es una imagen, solo un texto con nombre de BMP.\n");
    Write("punto.png", Encoded(Solid(1, 1, kDotColour), "PNG"));
    Write("alfa.png", Encoded(Transparent(), "PNG"));
    Write("enorme.png", PngOfSize(kHugeSide, kHugeSide));
    Write("enorme.jpg", JpegOfSize(kHugeSide, kHugeSide));
    Write("enorme.gif", GifOfSize(kHugeSide, kHugeSide));
    WriteBlackBmp("enorme.bmp", kHugeSide, kHugeSide);
    QDir(dir.path()).mkdir("carpeta.jpg");
  }

  QString Path(const QString& name) const { return QDir(dir.path()).filePath(name); }
  std::string StdPath(const QString& name) const { return Path(name).toStdString(); }
  bool Write(const QString& name, const QByteArray& bytes) const {
    QFile file(Path(name));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
  }

  // 4 x 2 pixels, top row: opaque red, half-transparent red, fully
  // transparent (with a colour that must not show), opaque blue; bottom row
  // transparent.
  static QImage Transparent() {
    QImage picture(4, 2, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    picture.setPixel(0, 0, qRgba(255, 0, 0, 255));
    picture.setPixel(1, 0, qRgba(255, 0, 0, 128));
    picture.setPixel(2, 0, qRgba(0, 255, 0, 0));
    picture.setPixel(3, 0, qRgba(0, 0, 255, 255));
    return picture;
  }

  static QImage Solid(int width, int height, QRgb colour) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
  }

  static QByteArray Encoded(const QImage& picture, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format, format == QByteArray("JPEG") ? 100 : -1);
    return bytes;
  }

  // A small PNG whose header claims width x height (with a right checksum),
  // so that only the size is wrong.
  static QByteArray PngOfSize(int width, int height) {
    QByteArray png = Encoded(Solid(8, 8, 0xff808080), "PNG");
    PutBigEndian(png, 16, width, 4);  // IHDR: length, "IHDR", width, height
    PutBigEndian(png, 20, height, 4);
    PutBigEndian(png, 29, Crc32(png.mid(12, 17)), 4);
    return png;
  }

  // A small JPEG whose frame header claims width x height: the decoder
  // fills what the data does not cover.
  static QByteArray JpegOfSize(int width, int height) {
    QByteArray jpeg = Encoded(Solid(8, 8, 0xff808080), "JPEG");
    const qsizetype frame = jpeg.indexOf("\xff\xc0");  // marker, length, precision, height, width
    PutBigEndian(jpeg, frame + 5, height, 2);
    PutBigEndian(jpeg, frame + 7, width, 2);
    return jpeg;
  }

  // A two-colour GIF whose screen and image claim width x height.
  static QByteArray GifOfSize(int width, int height) {
    static const unsigned char kGif[] = {
        0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x02, 0x00, 0x01, 0x00, 0xf0, 0x00, 0x00, 0xff, 0x00,
        0x00, 0x00, 0x00, 0xff, 0x21, 0xf9, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00,
        0x00, 0x00, 0x02, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x0a, 0x00, 0x3b};
    QByteArray gif(reinterpret_cast<const char*>(kGif), sizeof kGif);
    for (int at : {6, 32}) {  // logical screen, image descriptor
      PutLittleEndian(gif, at, width, 2);
      PutLittleEndian(gif, at + 2, height, 2);
    }
    return gif;
  }

  // A complete, valid 24-bit BMP in black: the pixel rows are left as a hole
  // in the file, so it takes no room on the disk.
  void WriteBlackBmp(const QString& name, int width, int height) const {
    const qint64 row = (static_cast<qint64>(width) * 3 + 3) / 4 * 4;
    const qint64 size = 54 + row * height;
    QByteArray header(54, '\0');
    header[0] = 'B';
    header[1] = 'M';
    PutLittleEndian(header, 2, static_cast<quint32>(size), 4);
    PutLittleEndian(header, 10, 54, 4);  // where the pixels start
    PutLittleEndian(header, 14, 40, 4);  // the information header's size
    PutLittleEndian(header, 18, width, 4);
    PutLittleEndian(header, 22, height, 4);
    PutLittleEndian(header, 26, 1, 2);   // planes
    PutLittleEndian(header, 28, 24, 2);  // bits a pixel
    PutLittleEndian(header, 34, static_cast<quint32>(row * height), 4);
    QFile file(Path(name));
    if (file.open(QIODevice::WriteOnly) && file.write(header) == header.size()) file.resize(size);
  }

  QTemporaryDir dir;

 private:
  static void PutBigEndian(QByteArray& bytes, qsizetype at, quint32 value, int count) {
    for (int i = 0; i < count; ++i)
      bytes[at + i] = static_cast<char>(value >> (8 * (count - 1 - i)));
  }
  static void PutLittleEndian(QByteArray& bytes, qsizetype at, quint32 value, int count) {
    for (int i = 0; i < count; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
  }
  // The CRC-32 that PNG chunks carry.
  static quint32 Crc32(const QByteArray& bytes) {
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
      crc ^= static_cast<unsigned char>(byte);
      for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
  }
};

}  // namespace ui::qt::testing
