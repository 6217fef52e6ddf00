#include "ui/qt/check_box.h"

#include <QSignalBlocker>

namespace ui::qt {

QtCheckBox::QtCheckBox(const ControlSpec& spec, QWidget* parent, FocusTracker& focus)
    : QtControl(spec, new QCheckBox(parent), focus), box_(static_cast<QCheckBox*>(widget_)) {
  box_->setText(ToQString(spec.caption));
  box_->setChecked(spec.value != 0);
  // clicked comes from the user only (mouse, space bar), never from setChecked.
  QObject::connect(box_, &QCheckBox::clicked, [this] { Run(on_.click); });
  ApplyStartColours();
}

std::string QtCheckBox::Caption() const {
  return ToStd(box_->text());
}

void QtCheckBox::SetCaption(const std::string& caption) {
  box_->setText(ToQString(caption));
  Speak(caption);
}

int QtCheckBox::Value() const {
  return box_->isChecked() ? 1 : 0;
}

void QtCheckBox::SetValue(int value) {
  const QSignalBlocker quiet(box_);
  box_->setChecked(value != 0);
}

}  // namespace ui::qt
