#include "ui/qt/scroll_bar.h"

#include <QSignalBlocker>

namespace ui::qt {

QtScrollBar::QtScrollBar(const ControlSpec& spec, QWidget* parent, FocusTracker& focus)
    : QtControl(spec, new QScrollBar(Qt::Horizontal, parent), focus),
      bar_(static_cast<QScrollBar*>(widget_)) {
  bar_->setRange(spec.minimum, std::max(spec.minimum, spec.maximum));
  bar_->setSingleStep(spec.small_change);
  bar_->setPageStep(spec.large_change);
  bar_->setValue(spec.value);
  // Signals are blocked while the logic sets the value, so this is the user.
  QObject::connect(bar_, &QScrollBar::valueChanged, [this] { Run(on_.change); });
  ApplyStartColours();
}

void QtScrollBar::SetValue(int value) {
  const QSignalBlocker quiet(bar_);
  bar_->setValue(value);  // Qt keeps it within the range
}

}  // namespace ui::qt
