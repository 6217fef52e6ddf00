// Command button: caption and/or icon; with a back colour its whole face
// shows that colour (colour swatches, UDG cells). A marked button is a
// checked toggle button that only the logic checks: sunken, framed and
// ticked on its face, "pressed" for a screen reader.
#pragma once

#include <QPushButton>
#include <optional>

#include "ui/qt/control_base.h"

class QPainter;

namespace ui::qt {

// A QPushButton that paints itself in its face colour when it has one: with
// a raised edge, or edge to edge when it is flat.
class FaceButton : public QPushButton {
 public:
  explicit FaceButton(QWidget* parent = nullptr) : QPushButton(parent) {}
  void SetFace(std::optional<QColor> face, std::optional<QColor> text);
  void SetMarked(bool marked);

 protected:
  void paintEvent(QPaintEvent* event) override;
  // A click leaves the mark as it is: the logic moves it.
  void nextCheckState() override {}

 private:
  void PaintFlat(QPainter& p, const QRect& box);
  void PaintMark(QPainter& p, const QRect& box, const QColor& face);

  std::optional<QColor> face_;
  std::optional<QColor> text_;
};

class QtCommandButton : public QtControl<CommandButton> {
 public:
  QtCommandButton(const ControlSpec& spec, QWidget* parent, FocusTracker& focus);
  std::string Caption() const override;
  void SetCaption(const std::string& caption) override;
  void SetPicture(const std::string& icon) override;
  const std::string& Picture() const { return picture_; }
  bool Marked() const override { return button_->isChecked(); }
  void SetMarked(bool marked) override { button_->SetMarked(marked); }

 protected:
  QPalette::ColorRole BackRole() const override { return QPalette::Button; }
  QPalette::ColorRole ForeRole() const override { return QPalette::ButtonText; }
  void ApplyColours() override;

 private:
  FaceButton* button_;
  std::string picture_;
};

}  // namespace ui::qt
