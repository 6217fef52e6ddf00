// Timer: fires its handler every interval while enabled. It has no widget;
// the common control properties are kept as plain values.
#pragma once

#include <QTimer>

#include "ui/qt/control_base.h"

namespace ui::qt {

class QtTimer : public Timer, public ControlCore {
 public:
  explicit QtTimer(const ControlSpec& spec);

  const std::string& Name() const override { return name_; }
  std::string Caption() const override { return {}; }
  void SetCaption(const std::string&) override {}
  std::string ToolTip() const override { return {}; }
  void SetToolTip(const std::string&) override {}
  std::string AccessibleName() const override { return {}; }  // nothing to read out
  void SetAccessibleName(const std::string&) override {}
  std::string AccessibleDescription() const override { return {}; }
  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override;  // starts or stops it
  bool Visible() const override { return false; }
  void SetVisible(bool) override {}
  Rgb BackColour() const override { return {}; }
  void SetBackColour(Rgb) override {}
  Rgb ForeColour() const override { return {}; }
  void SetForeColour(Rgb) override {}
  void SetFocus() override {}
  bool HasFocus() const override { return false; }
  int Interval() const override { return timer_.interval(); }
  // How often it has fired, handler or not.
  int Ticks() const { return ticks_; }

  Control& Interface() override { return *this; }
  QWidget* Widget() const override { return nullptr; }
  void Silence() override;
  void RunGotFocus() override {}
  void RunLostFocus() override {}

 private:
  std::string name_;
  std::function<void()> on_timer_;
  bool enabled_;
  bool idle_;
  int ticks_ = 0;
  QTimer timer_;
};

}  // namespace ui::qt
