#include "ui/qt/label.h"

#include <QMouseEvent>

namespace ui::qt {

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  QLabel::mouseReleaseEvent(event);
  if (click && on_click) on_click();
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second click of a double click is not a click of its own.
  pressed_ = false;
  if (event->button() == Qt::LeftButton && on_dbl_click) on_dbl_click();
}

QtLabel::QtLabel(const ControlSpec& spec, QWidget* parent, FocusTracker& focus)
    : QtControl(spec, new ClickLabel(parent), focus), label_(static_cast<ClickLabel*>(widget_)) {
  label_->setText(ToQString(spec.caption));
  if (spec.centred) label_->setAlignment(Qt::AlignCenter);
  label_->on_click = [this] { Run(on_.click); };
  label_->on_dbl_click = [this] { Run(on_.dbl_click); };
  if (on_.click || on_.dbl_click) label_->setCursor(Qt::PointingHandCursor);
  ApplyStartColours();
}

std::string QtLabel::Caption() const {
  return ToStd(label_->text());
}

void QtLabel::SetCaption(const std::string& caption) {
  label_->setText(ToQString(caption));
  Speak(caption);
}

}  // namespace ui::qt
