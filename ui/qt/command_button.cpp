#include "ui/qt/command_button.h"

#include <QPainter>
#include <QStyleOptionButton>

#include "ui/qt/icons.h"

namespace ui::qt {

void FaceButton::SetFace(std::optional<QColor> face, std::optional<QColor> text) {
  face_ = face;
  text_ = text;
  update();
}

void FaceButton::SetMarked(bool marked) {
  // Only a marked button is a toggle button: the others stay plain buttons
  // for a screen reader. Taking the toggle away clears the check without a
  // repaint of its own, so the face is painted anew here.
  setCheckable(marked);
  setChecked(marked);
  update();
}

// The mark of the choice in use: a frame inside the edge and a tick in the
// middle, black on a light face and white on a dark one (by the eye's
// weighting of red, green and blue), the face showing between them.
void FaceButton::PaintMark(QPainter& p, const QRect& box, const QColor& face) {
  const int weight = (299 * face.red() + 587 * face.green() + 114 * face.blue()) / 1000;
  const QColor mark = weight > 140 ? Qt::black : Qt::white;
  const QRect frame = box.adjusted(3, 3, -3, -3);
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(mark, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawRect(frame);
  // The tick: down to the lower middle, then up to the upper right.
  const double w = frame.width(), h = frame.height();
  const QPointF at = frame.topLeft();
  const QPointF tick[3] = {at + QPointF(w * 0.22, h * 0.50), at + QPointF(w * 0.42, h * 0.72),
                           at + QPointF(w * 0.78, h * 0.26)};
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(mark, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(tick, 3);
  p.restore();
}

// A flat face (the UDG cells): the colour edge to edge, a thin outline
// under the pointer and a dotted one with the focus.
void FaceButton::PaintFlat(QPainter& p, const QRect& box) {
  p.fillRect(rect(), *face_);
  const QColor mark = face_->lightness() > 128 ? QColor(60, 110, 200) : QColor(140, 180, 255);
  if (underMouse() && isEnabled()) {
    p.setPen(QPen(mark, 1));
    p.drawRect(box.adjusted(1, 1, -1, -1));
  }
  if (hasFocus()) {
    p.setPen(QPen(mark, 1, Qt::DotLine));
    p.drawRect(box.adjusted(3, 3, -3, -3));
  }
}

void FaceButton::paintEvent(QPaintEvent* event) {
  if (!face_) {
    QPushButton::paintEvent(event);
    return;
  }
  QPainter p(this);
  const QRect box = rect().adjusted(0, 0, -1, -1);
  if (isFlat()) {
    PaintFlat(p, box);
    if (isChecked()) PaintMark(p, box, *face_);
    return;
  }
  const bool sunken = isDown() || isChecked();
  QColor face = *face_;
  if (!isEnabled()) face = face.lighter(115);
  p.fillRect(box, face);
  // A raised or sunken edge in the manner of the classic buttons.
  const QColor light = sunken ? QColor(90, 90, 90) : QColor(255, 255, 255, 200);
  const QColor dark = sunken ? QColor(255, 255, 255, 200) : QColor(60, 60, 60);
  p.setPen(light);
  p.drawLine(box.topLeft(), box.topRight());
  p.drawLine(box.topLeft(), box.bottomLeft());
  p.setPen(dark);
  p.drawLine(box.bottomLeft(), box.bottomRight());
  p.drawLine(box.topRight(), box.bottomRight());
  if (isChecked()) PaintMark(p, box, face);
  if (hasFocus() && width() > 10 && height() > 10) {
    p.setPen(QPen(face.lightness() > 128 ? Qt::black : Qt::white, 1, Qt::DotLine));
    p.drawRect(box.adjusted(2, 2, -2, -2));
  }
  const QPoint shift = sunken ? QPoint(1, 1) : QPoint(0, 0);
  if (!icon().isNull()) {
    const QRect icon_box(QPoint(0, 0), iconSize());
    QRect target = icon_box;
    target.moveCenter(rect().center() + shift);
    if (!text().isEmpty()) target.moveTop(3 + shift.y());
    icon().paint(&p, target, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
  }
  if (!text().isEmpty()) {
    QColor ink = text_ ? *text_ : palette().color(QPalette::ButtonText);
    if (!isEnabled()) ink = QColor(128, 128, 128);
    p.setPen(ink);
    p.setFont(font());
    p.drawText(rect().translated(shift), Qt::AlignCenter | Qt::TextShowMnemonic, text());
  }
}

QtCommandButton::QtCommandButton(const ControlSpec& spec, QWidget* parent, FocusTracker& focus)
    : QtControl(spec, new FaceButton(parent), focus), button_(static_cast<FaceButton*>(widget_)) {
  button_->setText(ToQString(spec.caption));
  button_->setAutoDefault(false);
  button_->setDefault(spec.default_button);  // framed as the one Enter presses
  if (!spec.picture.empty()) SetPicture(spec.picture);
  if (spec.marked) button_->SetMarked(true);
  QObject::connect(button_, &QPushButton::clicked, [this] { Run(on_.click); });
  ApplyStartColours();
}

std::string QtCommandButton::Caption() const {
  return ToStd(button_->text());
}

void QtCommandButton::SetCaption(const std::string& caption) {
  button_->setText(ToQString(caption));
  Speak(caption);
}

void QtCommandButton::SetPicture(const std::string& icon) {
  picture_ = icon;
  const QSize size = NaturalIconSize(icon);
  button_->setIcon(QIcon(IconPixmap(icon, size)));
  button_->setIconSize(size);
}

void QtCommandButton::ApplyColours() {
  const auto& back = ChosenBack();
  const auto& fore = ChosenFore();
  button_->SetFace(back ? std::optional(ToQColor(*back)) : std::nullopt,
                   fore ? std::optional(ToQColor(*fore)) : std::nullopt);
}

}  // namespace ui::qt
