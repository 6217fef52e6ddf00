// Label: a caption that may also act as a link (click, double click).
#pragma once

#include <QLabel>
#include <functional>

#include "ui/qt/control_base.h"

namespace ui::qt {

// A QLabel that reports clicks: a press and a release inside it.
class ClickLabel : public QLabel {
 public:
  explicit ClickLabel(QWidget* parent = nullptr);
  std::function<void()> on_click;
  std::function<void()> on_dbl_click;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  bool pressed_ = false;
};

class QtLabel : public QtControl<Label> {
 public:
  QtLabel(const ControlSpec& spec, QWidget* parent, FocusTracker& focus);
  std::string Caption() const override;
  void SetCaption(const std::string& caption) override;

 private:
  ClickLabel* label_;
};

}  // namespace ui::qt
