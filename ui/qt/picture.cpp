#include "ui/qt/picture.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/qt/icons.h"

namespace ui::qt {

void PictureWidget::SetImage(QImage image, bool stretch) {
  image_ = std::move(image);
  stretch_ = stretch;
  update();
}

void PictureWidget::paintEvent(QPaintEvent*) {
  if (image_.isNull()) return;
  QPainter p(this);
  if (stretch_) {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect(), image_);
  } else {
    p.drawImage(QPoint(0, 0), image_);
  }
}

void PictureWidget::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
}

void PictureWidget::mouseReleaseEvent(QMouseEvent* event) {
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click && on_click) on_click();
}

void PictureWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  pressed_ = false;
  if (event->button() == Qt::LeftButton && on_dbl_click) on_dbl_click();
}

QtPicture::QtPicture(const ControlSpec& spec, QWidget* parent, FocusTracker& focus)
    : QtControl(spec, new PictureWidget(parent), focus),
      view_(static_cast<PictureWidget*>(widget_)),
      stretch_(spec.stretch) {
  view_->on_click = [this] { Run(on_.click); };
  view_->on_dbl_click = [this] { Run(on_.dbl_click); };
  if (on_.click || on_.dbl_click) view_->setCursor(Qt::PointingHandCursor);
  QSize size(256, 176);  // an image box without a picture of its own
  if (!spec.picture.empty()) {
    size = NaturalIconSize(spec.picture);
    const QImage icon = IconPixmap(spec.picture, size).toImage();
    if (!icon.isNull()) {
      picture_ = ToImage(icon);
      view_->SetImage(icon, stretch_);
    }
  }
  view_->setFixedSize(size);
  ApplyStartColours();
}

void QtPicture::SetPicture(std::optional<Image> picture) {
  // The widget paints the control's own pixels: a big picture is held once.
  view_->SetImage(QImage(), stretch_);
  picture_ = std::move(picture);
  view_->SetImage(picture_ ? ViewOf(*picture_) : QImage(), stretch_);
}

void QtPicture::SetSize(int width, int height) {
  view_->setFixedSize(std::max(width, 0), std::max(height, 0));
}

}  // namespace ui::qt
