// Check box: value 0 or 1; the user's click runs the click handler after
// the value changed.
#pragma once

#include <QCheckBox>

#include "ui/qt/control_base.h"

namespace ui::qt {

class QtCheckBox : public QtControl<CheckBox> {
 public:
  QtCheckBox(const ControlSpec& spec, QWidget* parent, FocusTracker& focus);
  std::string Caption() const override;
  void SetCaption(const std::string& caption) override;
  int Value() const override;
  void SetValue(int value) override;

 private:
  QCheckBox* box_;
};

}  // namespace ui::qt
