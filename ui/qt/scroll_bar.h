// Horizontal scroll bar: minimum..maximum with small and large steps; the
// user's moves run the change handler.
#pragma once

#include <QScrollBar>

#include "ui/qt/control_base.h"

namespace ui::qt {

class QtScrollBar : public QtControl<ScrollBar> {
 public:
  QtScrollBar(const ControlSpec& spec, QWidget* parent, FocusTracker& focus);
  std::string Caption() const override { return {}; }
  void SetCaption(const std::string&) override {}
  int Value() const override { return bar_->value(); }
  void SetValue(int value) override;
  int Minimum() const override { return bar_->minimum(); }
  int Maximum() const override { return bar_->maximum(); }

 private:
  QScrollBar* bar_;
};

}  // namespace ui::qt
