// Frame (a captioned group box that holds other controls) and shape (a
// filled rectangle, the border around the screen).
#pragma once

#include <QGroupBox>

#include "ui/qt/control_base.h"

namespace ui::qt {

class QtFrame : public QtControl<Frame> {
 public:
  QtFrame(const ControlSpec& spec, QWidget* parent, FocusTracker& focus);
  std::string Caption() const override;
  void SetCaption(const std::string& caption) override;

 private:
  QGroupBox* box_;
};

class QtShape : public QtControl<Shape> {
 public:
  QtShape(const ControlSpec& spec, QWidget* parent, FocusTracker& focus);
  std::string Caption() const override { return {}; }
  void SetCaption(const std::string&) override {}
  Rgb FillColour() const override { return BackColour(); }
  void SetFillColour(Rgb colour) override { SetBackColour(colour); }
};

}  // namespace ui::qt
