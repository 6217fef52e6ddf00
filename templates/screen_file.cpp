#include "templates/screen_file.h"

#include <algorithm>
#include <cctype>
#include <span>

#include "converter/files.h"
#include "files/file_reason.h"
#include "files/save_report.h"
#include "model/canvas.h"
#include "spectrum/display.h"
#include "texts/catalogue.h"
#include "texts/fill.h"
#include "ui/picture_decoder/picture_decoder.h"

namespace templates {

bool IsScreenFileName(const std::string& path) {
  constexpr std::string_view kEnding = ".scr";
  if (path.size() < kEnding.size()) return false;
  return std::equal(
      kEnding.begin(), kEnding.end(), path.end() - kEnding.size(),
      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

std::optional<ui::Image> ScreenFilePicture(std::string_view bytes) {
  if (bytes.size() != spectrum::kDisplayBytes) return std::nullopt;
  const std::span<const std::uint8_t, spectrum::kDisplayBytes> display(
      reinterpret_cast<const std::uint8_t*>(bytes.data()), spectrum::kDisplayBytes);
  ui::Image whole = spectrum::DisplayImage(display);
  whole.height = model::Canvas::kHeight;
  whole.pixels.resize(static_cast<std::size_t>(whole.width) * whole.height);
  return whole;
}

namespace {

// The megabytes, rounded up, of so many bytes.
std::string Megabytes(std::uint64_t bytes) {
  return std::to_string((bytes + (1u << 20) - 1) >> 20);
}

// Why the platform read no picture, in the language in use.
std::string RefusalReason(const ui::PictureRead& read) {
  using Refusal = ui::PictureRead::Refusal;
  using texts::Tr;
  switch (read.refusal) {
    case Refusal::kNone:
    case Refusal::kNotAPicture:
      break;
    case Refusal::kUnreadable:
      return Tr("no se ha podido leer el archivo");
    case Refusal::kTooLarge:
      // TRANSLATORS: %1 x %2 is the picture's size in pixels, %3 the
      // megabytes it would take decoded, %4 the editor's limit.
      return texts::Fill(Tr("la imagen es demasiado grande: %1 x %2 puntos ocuparían %3 MB al "
                            "leerla, y el límite es de %4 MB. Redúzcala antes con un programa "
                            "de dibujo: una plantilla ocupa 256 x 176 puntos"),
                         {std::to_string(read.width), std::to_string(read.height),
                          Megabytes(read.bytes), std::to_string(ui::picture::kMemoryLimitMb)});
    case Refusal::kNoDecoder:
      return Tr("esta versión del editor no lee imágenes");
  }
  return Tr(
      "no es una imagen que el editor pueda leer (JPEG, GIF, BMP o PNG), o está "
      "incompleta");
}

}  // namespace

TemplatePicture LoadTemplatePicture(ui::Platform& platform, const std::string& path) {
  const converter::FileCheck check = converter::CheckPlainFile(path);
  if (check.problem != converter::FileCheck::Problem::kNone) {
    return {std::nullopt, input::UnreadableReason(check)};
  }
  if (!IsScreenFileName(path)) {
    ui::PictureRead read = platform.ReadPicture(path);
    if (read.picture) return {std::move(read.picture), {}};
    return {std::nullopt, RefusalReason(read)};
  }
  // One byte more than a display file at most: enough to tell that a larger
  // file is none. The file was checked as plain, so the read ends.
  converter::FileContent content = converter::ReadWholeFile(path, spectrum::kDisplayBytes);
  if (content.check.problem == converter::FileCheck::Problem::kTooLong ||
      (content.error.empty() && content.bytes.size() != spectrum::kDisplayBytes)) {
    const std::uintmax_t size =
        content.error.empty() ? content.bytes.size() : std::max(check.size, content.check.size);
    // TRANSLATORS: %1 is the file's length in bytes.
    return {std::nullopt,
            texts::Fill(texts::Tr("es un archivo de pantalla (.scr) de %1 bytes, y uno de "
                                  "Spectrum tiene 6.912"),
                        {output::WithThousands(static_cast<std::size_t>(size))})};
  }
  if (!content.error.empty()) return {std::nullopt, input::UnreadableReason(content.check)};
  return {ScreenFilePicture(content.bytes), {}};
}

}  // namespace templates
