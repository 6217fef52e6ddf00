// Screen files (".scr"): a Spectrum's display file, 6912 bytes, taken as a
// template picture in the editor's palette.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/image.h"
#include "ui/platform.h"

namespace templates {

// Whether the path names a screen file: it ends in ".scr", in any letter case.
bool IsScreenFileName(const std::string& path);

// The drawing area of a display file (its top 176 rows, 256 pixels wide) in
// the editor's palette, each cell's INK and PAPER with its BRIGHT; nothing
// unless `bytes` holds exactly 6912 bytes.
std::optional<ui::Image> ScreenFilePicture(std::string_view bytes);

// A template picture from a file, or why there is none (in the language in
// use, to follow "Motivo:"; empty when there is a picture).
struct TemplatePicture {
  std::optional<ui::Image> picture;
  std::string problem;
};

// A template picture from a file: a screen file by its name, read as above,
// else the picture the platform decodes. What is no plain file that can be
// read (a named pipe, a device, a folder, a loop of links) is refused from
// its stat, before anything opens it.
TemplatePicture LoadTemplatePicture(ui::Platform& platform, const std::string& path);

}  // namespace templates
