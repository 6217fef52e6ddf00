// What every Qt control shares: its name, tooltip, enabled and visible
// state, colours, focus and handlers. Each control family derives from this
// with its ui interface and adds what is its own.
#pragma once

#include <QPalette>
#include <QWidget>
#include <optional>
#include <string>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/qt/convert.h"
#include "ui/qt/focus.h"
#include "ui/qt/fonts.h"
#include "ui/qt/handler.h"

namespace ui::qt {

// The parts of a Qt control that the window needs, whatever its interface.
class ControlCore : public FocusClient {
 public:
  virtual ~ControlCore() = default;
  virtual Control& Interface() = 0;
  // The widget the layout places; nullptr for a control without one (timer).
  virtual QWidget* Widget() const = 0;
  // Drops the handlers: nothing the user or Qt does reaches the logic any
  // more. The window calls it before it takes its widgets down.
  virtual void Silence() = 0;
};

template <class Base>
class QtControl : public Base, public ControlCore {
 public:
  QtControl(const ControlSpec& spec, QWidget* widget, FocusTracker& focus)
      : name_(spec.name), on_(spec.on), widget_(widget), focus_(focus) {
    widget_->setObjectName(ToQString(spec.name));
    if (!spec.tooltip.empty()) widget_->setToolTip(ToQString(spec.tooltip));
    accessible_name_ = spec.accessible_name;
    caption_names_ = CaptionNames(spec.kind);
    Speak(spec.caption);
    back_ = spec.back_colour;
    fore_ = spec.fore_colour;
    enabled_ = spec.enabled;
    widget_->setEnabled(enabled_);
    if (!spec.font.empty() || spec.font_size > 0) {
      widget_->setFont(ResolveFont(widget_->font(), spec.font, spec.font_size));
    }
    if (widget_->focusPolicy() != Qt::NoFocus) focus_.Watch(*widget_, *this);
  }
  ~QtControl() override { focus_.Forget(*this); }

  const std::string& Name() const override { return name_; }
  std::string ToolTip() const override { return ToStd(widget_->toolTip()); }
  void SetToolTip(const std::string& tooltip) override {
    widget_->setToolTip(ToQString(tooltip));
    Speak(this->Caption());
  }
  std::string AccessibleName() const override {
    return SpokenName(accessible_name_, caption_names_ ? this->Caption() : "", ToolTip());
  }
  void SetAccessibleName(const std::string& name) override {
    accessible_name_ = name;
    Speak(this->Caption());
  }
  std::string AccessibleDescription() const override { return SpokenDescription(ToolTip()); }
  bool Enabled() const override { return enabled_; }
  // Qt moves its focus away from a control being hidden or disabled; to
  // the logic that is no move (no handler runs, the holder stays).
  void SetEnabled(bool enabled) override {
    const FocusTracker::Quiet quiet(focus_);
    enabled_ = enabled;
    widget_->setEnabled(enabled);
  }
  bool Visible() const override { return visible_; }
  void SetVisible(bool visible) override {
    const FocusTracker::Quiet quiet(focus_);
    visible_ = visible;
    widget_->setVisible(visible);
  }
  Rgb BackColour() const override {
    return back_ ? *back_ : ToRgb(widget_->palette().color(BackRole()));
  }
  void SetBackColour(Rgb colour) override {
    back_ = colour;
    ApplyColours();
  }
  Rgb ForeColour() const override {
    return fore_ ? *fore_ : ToRgb(widget_->palette().color(ForeRole()));
  }
  void SetForeColour(Rgb colour) override {
    fore_ = colour;
    ApplyColours();
  }

  void SetFocus() override {
    if (widget_->focusPolicy() == Qt::NoFocus || !widget_->isEnabled() || !visible_) return;
    widget_->setFocus(Qt::OtherFocusReason);
    // An inactive or hidden window takes no focus events; the move counts all the same.
    if (focus_.Holder() != this) focus_.MoveTo(this);
  }
  bool HasFocus() const override { return focus_.Holder() == this; }

  // ControlCore
  Control& Interface() override { return *this; }
  QWidget* Widget() const override { return widget_; }
  void Silence() override { on_ = Handlers{}; }
  void RunGotFocus() override { RunHandler(on_.got_focus); }
  void RunLostFocus() override { RunHandler(on_.lost_focus); }

 protected:
  // The widget's accessible name: the declared or set name, or the tooltip
  // of a control without a caption (a picture button, a label still empty).
  // A caption Qt reads out itself from the widget's text: a control whose
  // caption changes speaks again with the new one (SetCaption). The
  // description is the tooltip.
  void Speak(const std::string& caption) {
    const std::string given = accessible_name_.empty() && (caption.empty() || !caption_names_)
                                  ? SpokenName({}, {}, ToStd(widget_->toolTip()))
                                  : accessible_name_;
    widget_->setAccessibleName(ToQString(given));
    widget_->setAccessibleDescription(ToQString(SpokenDescription(ToStd(widget_->toolTip()))));
  }

  // The palette roles that carry the control's back and fore colours.
  virtual QPalette::ColorRole BackRole() const { return QPalette::Window; }
  virtual QPalette::ColorRole ForeRole() const { return QPalette::WindowText; }

  // Puts the chosen colours into the widget's palette. The fore colour is
  // left out of the disabled group, so a disabled control still looks so.
  virtual void ApplyColours() {
    QPalette palette = widget_->palette();
    if (back_) {
      palette.setColor(BackRole(), ToQColor(*back_));
      widget_->setAutoFillBackground(true);
    }
    if (fore_) {
      palette.setColor(QPalette::Active, ForeRole(), ToQColor(*fore_));
      palette.setColor(QPalette::Inactive, ForeRole(), ToQColor(*fore_));
    }
    widget_->setPalette(palette);
  }

  // Subclasses call this at the end of their constructor.
  void ApplyStartColours() {
    if (back_ || fore_) ApplyColours();
  }

  static void Run(const std::function<void()>& handler) { RunHandler(handler); }

  const std::optional<Rgb>& ChosenBack() const { return back_; }
  const std::optional<Rgb>& ChosenFore() const { return fore_; }

  std::string name_;
  Handlers on_;
  QWidget* widget_;
  FocusTracker& focus_;

 private:
  std::string accessible_name_;
  bool caption_names_ = true;
  std::optional<Rgb> back_;
  std::optional<Rgb> fore_;
  bool enabled_ = true;
  bool visible_ = true;
};

}  // namespace ui::qt
