// Screen files (".scr"): a Spectrum's display file, 6912 bytes, taken as a
// template picture in the editor's palette.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/image.h"
#include "ui/platform.h"

namespace templates {

// Whether the path names a screen file: it ends in ".scr", in any letter case.
bool IsScreenFileName(const std::string& path);

// The drawing area of a display file (its top 176 rows, 256 pixels wide) in
// the editor's palette, each cell's INK and PAPER with its BRIGHT; nothing
// unless `bytes` holds exactly 6912 bytes.
std::optional<ui::Image> ScreenFilePicture(std::string_view bytes);

// A template picture from a file: a screen file by its name, read as above,
// else the picture the platform decodes. Nothing when it cannot be read.
std::optional<ui::Image> LoadTemplatePicture(ui::Platform& platform, const std::string& path);

}  // namespace templates
