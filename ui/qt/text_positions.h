// Text-box positions are byte offsets into the UTF-8 Text(), as on the
// headless platform; Qt counts UTF-16 units. These convert between them.
#pragma once

#include <QString>
#include <cstddef>
#include <string>

namespace ui::qt {

// Bytes in the UTF-8 sequence that starts with `lead` (1 for a stray byte).
inline std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

// The UTF-16 position of byte offset `bytes` of `text`; an offset inside a
// sequence counts as after it.
inline int Utf16Position(const std::string& text, std::size_t bytes) {
  int units = 0;
  for (std::size_t i = 0; i < bytes && i < text.size();) {
    const std::size_t length = SequenceLength(static_cast<unsigned char>(text[i]));
    units += length == 4 ? 2 : 1;
    i += length;
  }
  return units;
}

// The byte offset of UTF-16 position `units` of `text`.
inline std::size_t Utf8Offset(const QString& text, int units) {
  return static_cast<std::size_t>(text.left(units).toUtf8().size());
}

}  // namespace ui::qt
