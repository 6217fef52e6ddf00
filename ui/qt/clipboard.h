// The system clipboard: a text or a picture.
#pragma once

#include <optional>
#include <string>

#include "base/image.h"

namespace ui::qt {

void ClearClipboard();
void SetClipboardText(const std::string& text);
std::string ClipboardText();  // empty unless it holds a text
void SetClipboardPicture(const Image& picture);
std::optional<Image> ClipboardPicture();  // nothing unless it holds a picture

}  // namespace ui::qt
