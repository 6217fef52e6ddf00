// What every headless control shares: its declaration, plain state for the
// common properties, and its place in the window and the platform's focus.
#pragma once

#include <string>

#include "ui/controls.h"
#include "ui/form.h"

namespace ui::headless {

class HeadlessWindow;

// The keys a user presses on a control that holds the focus: the arrow
// keys up and down, Home, End, and Enter (Return).
enum class Key { Up, Down, Home, End, Enter };

// What the window knows of each of its controls besides the ui interface.
class HeadlessControl {
 public:
  HeadlessControl(const HeadlessControl&) = delete;
  HeadlessControl& operator=(const HeadlessControl&) = delete;
  virtual ~HeadlessControl() = default;

  const ControlSpec& Spec() const { return spec_; }
  ui::Kind GetKind() const { return spec_.kind; }
  HeadlessWindow& Owner() const { return window_; }
  virtual ui::Control& AsControl() = 0;
  virtual const ui::Control& AsControl() const = 0;

  // Kinds that take the focus when the user acts on them.
  bool Focusable() const;
  // Enabled and visible, and so is every frame it sits in.
  bool Reachable() const;

 protected:
  HeadlessControl(HeadlessWindow& window, const ControlSpec& spec);

  void MoveFocusHere();
  bool HoldsFocus() const;

  HeadlessWindow& window_;
  const ControlSpec spec_;
  std::string caption_;
  std::string tooltip_;
  std::string accessible_name_;
  bool enabled_;
  bool visible_ = true;
  Rgb back_;
  Rgb fore_;
};

// The Control part of every headless control.
template <class Interface>
class Basic : public Interface, public HeadlessControl {
 public:
  Basic(HeadlessWindow& window, const ControlSpec& spec) : HeadlessControl(window, spec) {}

  ui::Control& AsControl() override { return *this; }
  const ui::Control& AsControl() const override { return *this; }

  const std::string& Name() const override { return spec_.name; }
  std::string Caption() const override { return caption_; }
  void SetCaption(const std::string& caption) override { caption_ = caption; }
  std::string ToolTip() const override { return tooltip_; }
  void SetToolTip(const std::string& tooltip) override { tooltip_ = tooltip; }
  std::string AccessibleName() const override {
    return ui::SpokenName(accessible_name_, ui::CaptionNames(spec_.kind) ? Caption() : "",
                          ToolTip());
  }
  void SetAccessibleName(const std::string& name) override { accessible_name_ = name; }
  std::string AccessibleDescription() const override { return ui::SpokenDescription(ToolTip()); }
  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  bool Visible() const override { return visible_; }
  void SetVisible(bool visible) override { visible_ = visible; }
  Rgb BackColour() const override { return back_; }
  void SetBackColour(Rgb colour) override { back_ = colour; }
  Rgb ForeColour() const override { return fore_; }
  void SetForeColour(Rgb colour) override { fore_ = colour; }
  void SetFocus() override { MoveFocusHere(); }
  bool HasFocus() const override { return HoldsFocus(); }
};

}  // namespace ui::headless
