// Picture: a link image or an image box. Shows its picture at its own size
// from the top-left corner, or stretched to the control's size.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "ui/qt/control_base.h"

namespace ui::qt {

class PictureWidget : public QWidget {
 public:
  explicit PictureWidget(QWidget* parent = nullptr) : QWidget(parent) {}
  void SetImage(QImage image, bool stretch);
  const QImage& Image() const { return image_; }  // what it paints
  std::function<void()> on_click;
  std::function<void()> on_dbl_click;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QImage image_;
  bool stretch_ = false;
  bool pressed_ = false;
};

class QtPicture : public QtControl<PictureControl> {
 public:
  QtPicture(const ControlSpec& spec, QWidget* parent, FocusTracker& focus);
  std::string Caption() const override { return {}; }
  void SetCaption(const std::string&) override {}
  const std::optional<Image>& Picture() const override { return picture_; }
  void SetPicture(std::optional<Image> picture) override;
  void SetSize(int width, int height) override;
  int Width() const override { return widget_->width(); }
  int Height() const override { return widget_->height(); }

 private:
  PictureWidget* view_;
  bool stretch_;
  std::optional<Image> picture_;
};

}  // namespace ui::qt
