#include "ui/headless/headless_control.h"

#include "ui/headless/headless_platform.h"

namespace ui::headless {

namespace {
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kFace{240, 240, 240};  // the window system's face colour

Rgb DefaultBack(Kind kind) {
  const bool text_like = kind == Kind::TextBox || kind == Kind::ListBox || kind == Kind::ComboBox;
  return text_like ? kWhite : kFace;
}
}  // namespace

HeadlessControl::HeadlessControl(HeadlessWindow& window, const ControlSpec& spec)
    : window_(window),
      spec_(spec),
      caption_(spec.caption),
      tooltip_(spec.tooltip),
      accessible_name_(spec.accessible_name),
      enabled_(spec.enabled),
      back_(spec.back_colour.value_or(DefaultBack(spec.kind))),
      fore_(spec.fore_colour.value_or(kBlack)) {}

bool HeadlessControl::Focusable() const {
  switch (spec_.kind) {
    case Kind::CommandButton:
    case Kind::CheckBox:
    case Kind::OptionButton:
    case Kind::TextBox:
    case Kind::ListBox:
    case Kind::ComboBox:
    case Kind::HScrollBar:
    case Kind::DriveList:
    case Kind::DirList:
    case Kind::FileList:
    case Kind::Screen:
      return true;
    default:
      return false;
  }
}

bool HeadlessControl::Reachable() const {
  const HeadlessControl* control = this;
  // A frame chain is short; the bound only guards against a frame that names
  // itself or a cycle of frames.
  for (std::size_t depth = 0; control != nullptr && depth <= window_.Controls().size(); ++depth) {
    if (!control->enabled_ || !control->visible_) return false;
    if (control->spec_.container.empty()) return true;
    control = window_.FindControl(control->spec_.container);
  }
  return true;
}

void HeadlessControl::MoveFocusHere() {
  if (!Focusable() || !enabled_ || !visible_) return;
  window_.Platform().MoveFocus(this);
}

bool HeadlessControl::HoldsFocus() const {
  return window_.Platform().Focused() == this;
}

}  // namespace ui::headless
