// The headless controls of the simple kinds: labels, frames, buttons, check
// boxes, menus and their entries, option buttons, scroll bars, progress bars, pictures, shapes,
// timers and the screen. Each keeps its state as plain values that tests read back.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "ui/headless/headless_control.h"
#include "ui/screen.h"

namespace ui::headless {

class HeadlessLabel final : public Basic<ui::Label> {
 public:
  using Basic::Basic;
};

class HeadlessFrame final : public Basic<ui::Frame> {
 public:
  using Basic::Basic;
};

class HeadlessCommandButton final : public Basic<ui::CommandButton> {
 public:
  HeadlessCommandButton(HeadlessWindow& window, const ControlSpec& spec);
  void SetPicture(const std::string& icon) override { icon_ = icon; }
  const std::string& PictureName() const { return icon_; }
  bool Marked() const override { return marked_; }
  void SetMarked(bool marked) override { marked_ = marked; }

 private:
  std::string icon_;
  bool marked_;
};

class HeadlessCheckBox final : public Basic<ui::CheckBox> {
 public:
  HeadlessCheckBox(HeadlessWindow& window, const ControlSpec& spec);
  int Value() const override { return value_; }
  void SetValue(int value) override { value_ = value != 0 ? 1 : 0; }

 private:
  int value_;
};

class HeadlessMenu final : public Basic<ui::Menu> {
 public:
  using Basic::Basic;
};

class HeadlessMenuItem final : public Basic<ui::MenuItem> {
 public:
  // The shortcut as the declaration gives it, in its normal spelling.
  HeadlessMenuItem(HeadlessWindow& window, const ControlSpec& spec, std::string shortcut);
  std::string Shortcut() const override { return shortcut_; }
  bool Checkable() const override { return spec_.checkable; }
  int Value() const override { return value_; }
  void SetValue(int value) override {
    if (spec_.checkable) value_ = value != 0 ? 1 : 0;
  }

 private:
  std::string shortcut_;
  int value_;
};

class HeadlessOptionButton final : public Basic<ui::OptionButton> {
 public:
  using Basic::Basic;
  bool Value() const override { return value_; }
  void SetValue(bool selected) override;  // selecting deselects the group

 private:
  bool value_ = false;
};

class HeadlessScrollBar final : public Basic<ui::ScrollBar> {
 public:
  HeadlessScrollBar(HeadlessWindow& window, const ControlSpec& spec);
  int Value() const override { return value_; }
  void SetValue(int value) override { value_ = Clamp(value); }
  int Minimum() const override { return spec_.minimum; }
  int Maximum() const override { return spec_.maximum; }
  int Clamp(int value) const;

 private:
  int value_ = 0;
};

class HeadlessProgressBar final : public Basic<ui::ProgressBar> {
 public:
  HeadlessProgressBar(HeadlessWindow& window, const ControlSpec& spec);
  std::string Caption() const override { return {}; }
  void SetCaption(const std::string&) override {}
  int Value() const override { return value_; }
  void SetValue(int value) override;
  int Minimum() const override { return range_.minimum; }
  int Maximum() const override { return range_.maximum; }

 private:
  ProgressRange range_;
  int value_ = 0;
};

class HeadlessPicture final : public Basic<ui::PictureControl> {
 public:
  using Basic::Basic;
  const std::optional<Image>& Picture() const override { return picture_; }
  void SetPicture(std::optional<Image> picture) override { picture_ = std::move(picture); }
  void SetSize(int width, int height) override;
  int Width() const override { return width_; }
  int Height() const override { return height_; }

 private:
  std::optional<Image> picture_;
  int width_ = 0;
  int height_ = 0;
};

class HeadlessShape final : public Basic<ui::Shape> {
 public:
  HeadlessShape(HeadlessWindow& window, const ControlSpec& spec);
  Rgb FillColour() const override { return fill_; }
  void SetFillColour(Rgb colour) override { fill_ = colour; }

 private:
  Rgb fill_;
};

class HeadlessTimer final : public Basic<ui::Timer> {
 public:
  using Basic::Basic;
  int Interval() const override { return spec_.interval_ms; }
};

class HeadlessScreen final : public Basic<ui::ScreenControl> {
 public:
  using Basic::Basic;
  ui::Screen& Surface() override { return surface_; }
  const ui::Screen& Surface() const { return surface_; }
  Pointer PointerShape() const override { return pointer_; }
  void SetPointerShape(Pointer pointer) override { pointer_ = pointer; }
  int Zoom() const override { return zoom_; }
  void SetZoom(int factor) override { zoom_ = ui::Screen::ClampZoom(factor); }
  int FittingZoom() const override;
  int LargestZoomWithin(int width, int height) const override {
    return ui::Screen::FittingZoom(width, height);
  }
  bool Grid() const override { return grid_; }
  void SetGrid(bool shown) override { grid_ = shown; }

 private:
  ui::Screen surface_;
  Pointer pointer_ = Pointer::Custom;
  int zoom_ = ui::Screen::kDefaultZoom;
  bool grid_ = false;
};

}  // namespace ui::headless
