// The name a screen reader says for a control.
#include <string>

#include "ui/controls.h"

namespace ui {

namespace {
std::string Trim(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}
}  // namespace

std::string SpokenName(const std::string& name, const std::string& caption,
                       const std::string& tooltip) {
  for (const std::string* text : {&name, &caption, &tooltip}) {
    if (std::string spoken = Trim(*text); !spoken.empty()) return spoken;
  }
  return {};
}

std::string SpokenDescription(const std::string& tooltip) {
  return Trim(tooltip);
}

}  // namespace ui
