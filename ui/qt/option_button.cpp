#include "ui/qt/option_button.h"

#include <QSignalBlocker>

namespace ui::qt {

QtOptionButton::QtOptionButton(const ControlSpec& spec, QWidget* parent, FocusTracker& focus,
                               QButtonGroup& group)
    : QtControl(spec, new QRadioButton(parent), focus),
      button_(static_cast<QRadioButton*>(widget_)),
      group_(group) {
  button_->setText(ToQString(spec.caption));
  // The group decides exclusivity, not the parent widget the layout chose.
  button_->setAutoExclusive(false);
  group_.setExclusive(true);
  group_.addButton(button_);
  if (spec.value != 0) button_->setChecked(true);
  QObject::connect(button_, &QRadioButton::clicked, [this] { Run(on_.click); });
  ApplyStartColours();
}

std::string QtOptionButton::Caption() const {
  return ToStd(button_->text());
}

void QtOptionButton::SetCaption(const std::string& caption) {
  button_->setText(ToQString(caption));
  Speak(caption);
}

bool QtOptionButton::Value() const {
  return button_->isChecked();
}

void QtOptionButton::SetValue(bool selected) {
  const QSignalBlocker quiet(button_);
  if (selected) {
    button_->setChecked(true);  // the exclusive group clears the others
    return;
  }
  // An exclusive group refuses to clear its checked button.
  group_.setExclusive(false);
  button_->setChecked(false);
  group_.setExclusive(true);
}

}  // namespace ui::qt
