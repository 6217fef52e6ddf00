// Option button: exclusive with the other option buttons of its container,
// whichever layout they end up in.
#pragma once

#include <QButtonGroup>
#include <QRadioButton>

#include "ui/qt/control_base.h"

namespace ui::qt {

class QtOptionButton : public QtControl<OptionButton> {
 public:
  // `group` holds the option buttons of the same container.
  QtOptionButton(const ControlSpec& spec, QWidget* parent, FocusTracker& focus,
                 QButtonGroup& group);
  std::string Caption() const override;
  void SetCaption(const std::string& caption) override;
  bool Value() const override;
  void SetValue(bool selected) override;

 private:
  QRadioButton* button_;
  QButtonGroup& group_;
};

}  // namespace ui::qt
