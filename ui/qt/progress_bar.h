// Progress bar: a horizontal bar over its range, without text; the user only
// looks at it.
#pragma once

#include <QProgressBar>

#include "ui/qt/control_base.h"

namespace ui::qt {

class QtProgressBar : public QtControl<ProgressBar> {
 public:
  QtProgressBar(const ControlSpec& spec, QWidget* parent, FocusTracker& focus);
  std::string Caption() const override { return {}; }
  void SetCaption(const std::string&) override {}
  int Value() const override { return bar_->value(); }
  void SetValue(int value) override;
  int Minimum() const override { return bar_->minimum(); }
  int Maximum() const override { return bar_->maximum(); }

 private:
  QProgressBar* bar_;
};

}  // namespace ui::qt
