#include "ui/headless/headless_text_box.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "ui/text_limit.h"

namespace ui::headless {

namespace {
constexpr double kDefaultFontSize = 8.25;
}  // namespace

HeadlessTextBox::HeadlessTextBox(HeadlessWindow& window, const ControlSpec& spec)
    : Basic(window, spec),
      text_(spec.caption),
      font_size_(spec.font_size > 0 ? spec.font_size : kDefaultFontSize) {}

void HeadlessTextBox::SetText(const std::string& text) {
  text_ = text;
  caret_ = 0;
  selection_ = 0;
  scrolled_away_ = false;
}

void HeadlessTextBox::Append(const std::string& text) {
  text_ += text;
}

void HeadlessTextBox::Truncate(std::size_t length) {
  if (length >= text_.size()) return;
  text_.resize(length);
  if (caret_ > length) {
    caret_ = length;
    selection_ = 0;
  }
  selection_ = std::min(selection_, length - caret_);
}

void HeadlessTextBox::SetCaret(std::size_t position) {
  caret_ = std::min(position, text_.size());
  selection_ = 0;
}

void HeadlessTextBox::Select(std::size_t start, std::size_t length) {
  caret_ = std::min(start, text_.size());
  selection_ = std::min(length, text_.size() - caret_);
}

std::string HeadlessTextBox::Typed(const std::string& text) const {
  if (spec_.max_length <= 0) return text;
  return std::string(FirstCharacters(text, static_cast<std::size_t>(spec_.max_length)));
}

bool HeadlessTextBox::Insert(const std::string& text) {
  std::string rest = text_;
  rest.erase(caret_, selection_);
  std::string_view fits = text;
  if (spec_.max_length > 0) {
    const std::size_t limit = static_cast<std::size_t>(spec_.max_length);
    const std::size_t kept = CharacterCount(rest);
    fits = FirstCharacters(text, kept < limit ? limit - kept : 0);
  }
  if (fits.empty() && selection_ == 0) return false;
  rest.insert(caret_, fits);
  text_ = std::move(rest);
  caret_ += fits.size();
  selection_ = 0;
  return true;
}

}  // namespace ui::headless
