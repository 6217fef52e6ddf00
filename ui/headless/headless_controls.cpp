#include "ui/headless/headless_controls.h"

#include <algorithm>
#include <utility>

#include "ui/headless/headless_window.h"

namespace ui::headless {

HeadlessCommandButton::HeadlessCommandButton(HeadlessWindow& window, const ControlSpec& spec)
    : Basic(window, spec), icon_(spec.picture), marked_(spec.marked) {}

HeadlessCheckBox::HeadlessCheckBox(HeadlessWindow& window, const ControlSpec& spec)
    : Basic(window, spec), value_(spec.value != 0 ? 1 : 0) {}

HeadlessMenuItem::HeadlessMenuItem(HeadlessWindow& window, const ControlSpec& spec,
                                   std::string shortcut)
    : Basic(window, spec),
      shortcut_(std::move(shortcut)),
      value_(spec.checkable && spec.value != 0 ? 1 : 0) {}

void HeadlessOptionButton::SetValue(bool selected) {
  if (selected) {
    for (const auto& other : window_.Controls()) {
      if (other.get() == this || other->GetKind() != Kind::OptionButton) continue;
      if (other->Spec().container != spec_.container) continue;
      static_cast<HeadlessOptionButton&>(*other).value_ = false;
    }
  }
  value_ = selected;
}

HeadlessScrollBar::HeadlessScrollBar(HeadlessWindow& window, const ControlSpec& spec)
    : Basic(window, spec), value_(Clamp(spec.value)) {}

int HeadlessScrollBar::Clamp(int value) const {
  const int low = std::min(spec_.minimum, spec_.maximum);
  const int high = std::max(spec_.minimum, spec_.maximum);
  return std::clamp(value, low, high);
}

HeadlessProgressBar::HeadlessProgressBar(HeadlessWindow& window, const ControlSpec& spec)
    : Basic(window, spec), range_(ProgressRangeOf(spec)) {
  SetValue(spec.value);
}

void HeadlessProgressBar::SetValue(int value) {
  value_ = std::clamp(value, range_.minimum, range_.maximum);
}

void HeadlessPicture::SetSize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
}

HeadlessShape::HeadlessShape(HeadlessWindow& window, const ControlSpec& spec)
    : Basic(window, spec), fill_(spec.back_colour.value_or(Rgb{0, 0, 0})) {}

// A headless window has no layout: the screen alone fills its inside.
int HeadlessScreen::FittingZoom() const {
  return ui::Screen::FittingZoom(window_.InnerWidth(), window_.InnerHeight());
}

}  // namespace ui::headless
