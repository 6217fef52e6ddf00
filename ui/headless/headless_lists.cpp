#include "ui/headless/headless_lists.h"

#include <algorithm>

namespace ui::headless {

HeadlessList::HeadlessList(HeadlessWindow& window, const ControlSpec& spec)
    : Basic(window, spec), items_(spec.items), enabled_(items_.size(), true) {}

void HeadlessList::SetItemEnabled(int index, bool enabled) {
  if (index >= 0 && static_cast<std::size_t>(index) < enabled_.size()) {
    enabled_[static_cast<std::size_t>(index)] = enabled;
  }
}

bool HeadlessList::ItemEnabled(int index) const {
  return index >= 0 && static_cast<std::size_t>(index) < enabled_.size() &&
         enabled_[static_cast<std::size_t>(index)];
}

void HeadlessList::SetSelectedIndex(int index) {
  selected_ = index >= 0 && static_cast<std::size_t>(index) < items_.size() ? index : -1;
}

std::string HeadlessList::SelectedText() const {
  return selected_ < 0 ? std::string() : items_[static_cast<std::size_t>(selected_)];
}

bool HeadlessList::SelectText(const std::string& text) {
  const auto it = std::find(items_.begin(), items_.end(), text);
  if (it == items_.end()) return false;
  selected_ = static_cast<int>(it - items_.begin());
  return true;
}

}  // namespace ui::headless
