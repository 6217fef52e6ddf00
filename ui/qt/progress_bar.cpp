#include "ui/qt/progress_bar.h"

#include <algorithm>

namespace ui::qt {

QtProgressBar::QtProgressBar(const ControlSpec& spec, QWidget* parent, FocusTracker& focus)
    : QtControl(spec, new QProgressBar(parent), focus), bar_(static_cast<QProgressBar*>(widget_)) {
  const ProgressRange range = ProgressRangeOf(spec);
  bar_->setOrientation(Qt::Horizontal);
  bar_->setRange(range.minimum, range.maximum);
  bar_->setTextVisible(false);
  bar_->setFocusPolicy(Qt::NoFocus);
  SetValue(spec.value);
  ApplyStartColours();
}

void QtProgressBar::SetValue(int value) {
  // QProgressBar ignores a value outside its range instead of clamping it.
  bar_->setValue(std::clamp(value, bar_->minimum(), bar_->maximum()));
}

}  // namespace ui::qt
