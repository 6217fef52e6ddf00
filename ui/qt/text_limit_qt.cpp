#include "ui/qt/text_limit_qt.h"

#include <algorithm>

namespace ui::qt {

int CharacterCount(const QString& text) {
  int count = 0;
  for (int i = 0; i < text.size(); ++i) {
    if (!(text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate())) ++count;
  }
  return count;
}

int DropOverflow(QString& text, int start, int& end, int limit) {
  int excess = CharacterCount(text) - limit;
  int dropped = 0;
  while (excess > 0 && end > start) {
    const bool pair =
        end - 2 >= start && text[end - 1].isLowSurrogate() && text[end - 2].isHighSurrogate();
    const int units = pair ? 2 : 1;
    text.remove(end - units, units);
    end -= units;
    dropped += units;
    --excess;
  }
  return dropped;
}

QValidator::State CharacterLimit::validate(QString& input, int& position) const {
  if (logic_setting_ || CharacterCount(input) <= limit_) return Acceptable;
  // The user's insertion ends at the cursor; it starts no later than where
  // the text would still fit.
  DropOverflow(input, 0, position, limit_);
  if (CharacterCount(input) > limit_) {  // nothing before the cursor to drop
    int end = static_cast<int>(input.size());
    DropOverflow(input, 0, end, limit_);
    position = std::min(position, end);
  }
  return Acceptable;
}

}  // namespace ui::qt
