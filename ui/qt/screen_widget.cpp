#include "ui/qt/screen_widget.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "ui/qt/icons.h"

namespace ui::qt {

namespace {

int ButtonBits(Qt::MouseButtons buttons) {
  int bits = 0;
  if (buttons & Qt::LeftButton) bits |= kLeftButton;
  if (buttons & Qt::RightButton) bits |= kRightButton;
  if (buttons & Qt::MiddleButton) bits |= kMiddleButton;
  return bits;
}

int ShiftBits(Qt::KeyboardModifiers modifiers) {
  int bits = 0;
  if (modifiers & Qt::ShiftModifier) bits |= 1;
  if (modifiers & Qt::ControlModifier) bits |= 2;
  if (modifiers & Qt::AltModifier) bits |= 4;
  return bits;
}

}  // namespace

ScreenWidget::ScreenWidget(int factor, QWidget* parent)
    : QWidget(parent), factor_(std::max(factor, 1)) {
  setFixedSize(Screen::kWidth * factor_, Screen::kHeight * factor_);
  setMouseTracking(true);
  // A press takes the focus, so that a text box being edited loses it (and
  // runs its lost-focus handler) before the press is handled.
  setFocusPolicy(Qt::ClickFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ScreenWidget::paintEvent(QPaintEvent*) {
  if (screen_ == nullptr) return;
  static_assert(sizeof(Rgb) == 3, "the surface's pixels are read as RGB888");
  const QImage image(reinterpret_cast<const uchar*>(screen_->Pixels().data()), Screen::kWidth,
                     Screen::kHeight, Screen::kWidth * 3, QImage::Format_RGB888);
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  p.drawImage(rect(), image);
}

MouseEvent ScreenWidget::Convert(const QMouseEvent& event, int button) const {
  MouseEvent result;
  result.button = button;
  result.shift = ShiftBits(event.modifiers());
  // Whole screen pixels, also outside the screen while a button is held.
  result.x = std::floor(event.position().x() / factor_);
  result.y = std::floor(event.position().y() / factor_);
  return result;
}

void ScreenWidget::mousePressEvent(QMouseEvent* event) {
  const int button = ButtonBits(event->button());
  if (button != 0 && on_down) on_down(Convert(*event, button));
}

void ScreenWidget::mouseMoveEvent(QMouseEvent* event) {
  if (on_move) on_move(Convert(*event, ButtonBits(event->buttons())));
}

void ScreenWidget::mouseReleaseEvent(QMouseEvent* event) {
  const int button = ButtonBits(event->button());
  if (button != 0 && on_up) on_up(Convert(*event, button));
}

QtScreen::QtScreen(const ControlSpec& spec, QWidget* parent, FocusTracker& focus, int factor)
    : QtControl(spec, new ScreenWidget(factor, parent), focus),
      view_(static_cast<ScreenWidget*>(widget_)) {
  view_->SetScreen(&screen_);
  view_->on_down = [this](const MouseEvent& e) {
    if (on_.mouse_down) on_.mouse_down(e);
  };
  view_->on_move = [this](const MouseEvent& e) {
    if (on_.mouse_move) on_.mouse_move(e);
  };
  view_->on_up = [this](const MouseEvent& e) {
    if (on_.mouse_up) on_.mouse_up(e);
  };
  // update() coalesces: a fill that changes thousands of pixels repaints once.
  screen_.SetChangeListener([this] { view_->update(); });
  view_->setCursor(PenCursor());
}

QtScreen::~QtScreen() {
  screen_.SetChangeListener(nullptr);
}

void QtScreen::SetPointerShape(Pointer pointer) {
  pointer_ = pointer;
  view_->setCursor(pointer == Pointer::Crosshair ? QCursor(Qt::CrossCursor) : PenCursor());
}

void QtScreen::Silence() {
  QtControl::Silence();
  screen_.SetChangeListener(nullptr);
}

}  // namespace ui::qt
