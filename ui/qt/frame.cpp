#include "ui/qt/frame.h"

namespace ui::qt {

QtFrame::QtFrame(const ControlSpec& spec, QWidget* parent, FocusTracker& focus)
    : QtControl(spec, new QGroupBox(parent), focus), box_(static_cast<QGroupBox*>(widget_)) {
  box_->setTitle(ToQString(spec.caption));
  ApplyStartColours();
}

std::string QtFrame::Caption() const {
  return ToStd(box_->title());
}

void QtFrame::SetCaption(const std::string& caption) {
  box_->setTitle(ToQString(caption));
  Speak(caption);
}

QtShape::QtShape(const ControlSpec& spec, QWidget* parent, FocusTracker& focus)
    : QtControl(spec, new QWidget(parent), focus) {
  widget_->setAutoFillBackground(true);
  ApplyStartColours();
}

}  // namespace ui::qt
