#include "ui/headless/headless_properties.h"

#include <array>
#include <charconv>
#include <system_error>

#include "ui/headless/headless_platform.h"

namespace ui::headless {

namespace {

std::string ColourText(Rgb c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

std::string NumberText(double v) {
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
  return std::string(buffer.data(), result.ptr);
}

std::string Flag(bool on) {
  return on ? "1" : "0";
}

std::string Size(int width, int height) {
  return std::to_string(width) + "x" + std::to_string(height);
}

// The kind's own properties, in the order they are printed.
Properties OwnProperties(const HeadlessControl& control) {
  const Control& c = control.AsControl();
  switch (control.GetKind()) {
    case Kind::Label:
      return {{"caption", c.Caption()}, {"fore", ColourText(c.ForeColour())}};
    case Kind::CommandButton: {
      const auto& button = static_cast<const HeadlessCommandButton&>(control);
      Properties out{
          {"caption", c.Caption()}, {"tooltip", c.ToolTip()}, {"back", ColourText(c.BackColour())}};
      if (!button.PictureName().empty()) out.emplace_back("picture", button.PictureName());
      if (button.Marked()) out.emplace_back("marked", "1");
      return out;
    }
    case Kind::CheckBox:
      return {{"caption", c.Caption()},
              {"value", std::to_string(static_cast<const CheckBox&>(c).Value())}};
    case Kind::OptionButton:
      return {{"caption", c.Caption()},
              {"value", Flag(static_cast<const OptionButton&>(c).Value())}};
    case Kind::TextBox: {
      const auto& box = static_cast<const TextBox&>(c);
      Properties out{{"text", box.Text()},
                     {"back", ColourText(c.BackColour())},
                     {"fore", ColourText(c.ForeColour())},
                     {"font_size", NumberText(box.FontSize())},
                     {"caret", std::to_string(box.Caret())}};
      if (box.SelectionLength() != 0) {
        out.emplace_back("selection", std::to_string(box.SelectionLength()));
      }
      return out;
    }
    case Kind::ListBox:
    case Kind::ComboBox: {
      const auto& list = static_cast<const ListControl&>(c);
      return {{"index", std::to_string(list.SelectedIndex())}, {"selected", list.SelectedText()}};
    }
    case Kind::HScrollBar:
      return {{"value", std::to_string(static_cast<const ScrollBar&>(c).Value())}};
    case Kind::ProgressBar:
      return {{"value", std::to_string(static_cast<const ProgressBar&>(c).Value())}};
    case Kind::Picture: {
      const auto& picture = static_cast<const PictureControl&>(c);
      const auto& image = picture.Picture();
      return {{"picture", image ? Size(image->width, image->height) : std::string("none")},
              {"size", Size(picture.Width(), picture.Height())}};
    }
    case Kind::Shape:
      return {{"fill", ColourText(static_cast<const Shape&>(c).FillColour())}};
    case Kind::DriveList:
      return {{"drive", static_cast<const DriveList&>(c).Drive()}};
    case Kind::DirList:
      return {{"path", static_cast<const DirList&>(c).Path()}};
    case Kind::FileList: {
      const auto& files = static_cast<const FileList&>(c);
      return {
          {"path", files.Path()}, {"pattern", files.Pattern()}, {"selected", files.SelectedName()}};
    }
    case Kind::Screen: {
      const bool cross = static_cast<const ScreenControl&>(c).PointerShape() == Pointer::Crosshair;
      return {{"pointer", cross ? "crosshair" : "custom"}};
    }
    case Kind::MenuItem: {
      const auto& item = static_cast<const MenuItem&>(c);
      if (!item.Checkable()) break;
      return {{"caption", c.Caption()}, {"value", std::to_string(item.Value())}};
    }
    case Kind::Menu:
    case Kind::Frame:
    case Kind::Timer:
      break;
  }
  return {{"caption", c.Caption()}};
}

}  // namespace

Properties PropertiesOf(const HeadlessControl& control) {
  const Control& c = control.AsControl();
  if (control.GetKind() == Kind::Timer) {
    return {{"enabled", Flag(c.Enabled())},
            {"interval", std::to_string(static_cast<const Timer&>(c).Interval())}};
  }
  Properties out = OwnProperties(control);
  if (!c.Enabled()) out.emplace_back("enabled", "0");
  if (!c.Visible()) out.emplace_back("visible", "0");
  return out;
}

}  // namespace ui::headless
