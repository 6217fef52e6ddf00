#include "ui/qt/screen_widget.h"

#include <QGuiApplication>
#include <QImage>
#include <QLayout>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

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
    : QWidget(parent), factor_(Screen::ClampZoom(factor)) {
  // As large as the factor asks, smaller only while the window is.
  setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
  resize(sizeHint());
  // The window is first laid out with the screen whole.
  least_factor_ = factor_;
  setMouseTracking(true);
  // A press takes the focus, so that a text box being edited loses it (and
  // runs its lost-focus handler) before the press is handled.
  setFocusPolicy(Qt::ClickFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ScreenWidget::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shown_once_) return;
  shown_once_ = true;
  // Once the window took its size, it may be made smaller than the screen
  // asks, down to x1: its resize then picks the factor that fits.
  QMetaObject::invokeMethod(
      this, [this] { SetLeastFactor(Screen::kMinZoom); }, Qt::QueuedConnection);
}

QSize ScreenWidget::sizeHint() const {
  return {Screen::kWidth * factor_, Screen::kHeight * factor_};
}

QSize ScreenWidget::minimumSizeHint() const {
  return {Screen::kWidth * least_factor_, Screen::kHeight * least_factor_};
}

void ScreenWidget::SetFactor(int factor) {
  factor = Screen::ClampZoom(factor);
  if (factor == factor_) return;
  factor_ = factor;
  asked_.clear();  // the whole screen is painted again
  updateGeometry();
  update();
}

void ScreenWidget::SetLeastFactor(int least) {
  least_factor_ = Screen::ClampZoom(least);
  updateGeometry();
}

void ScreenWidget::SetGrid(bool shown) {
  if (shown == grid_) return;
  grid_ = shown;
  update();
}

// One widget pixel wide lines on the left and top edge of every cell, half
// covering what is under them so that the pixels there stay readable.
void ScreenWidget::PaintGrid(QPainter& painter, const QRect& area) const {
  const int cell = 8 * factor_;
  const QColor line(128, 128, 128, 150);
  for (int x = area.left() / cell * cell; x <= area.right(); x += cell) {
    painter.fillRect(QRect(x, area.top(), 1, area.height()), line);
  }
  for (int y = area.top() / cell * cell; y <= area.bottom(); y += cell) {
    if (y < area.top()) continue;
    painter.fillRect(QRect(area.left(), y, area.width(), 1), line);
  }
}

void ScreenWidget::ScreenChanged() {
  if (change_pending_) return;
  change_pending_ = true;
  QMetaObject::invokeMethod(
      this, [this] { UpdateChangedRows(); }, Qt::QueuedConnection);
}

void ScreenWidget::UpdateChangedRows() {
  change_pending_ = false;
  if (screen_ == nullptr) return;
  const std::vector<Rgb>& pixels = screen_->Pixels();
  if (asked_.size() != pixels.size()) {
    asked_ = pixels;
    update();
    return;
  }
  constexpr std::size_t kRow = Screen::kWidth;
  int first = -1, last = -1;
  for (int y = 0; y < Screen::kHeight; ++y) {
    const std::size_t at = static_cast<std::size_t>(y) * kRow;
    if (std::memcmp(&pixels[at], &asked_[at], kRow * sizeof(Rgb)) == 0) continue;
    if (first < 0) first = y;
    last = y;
  }
  if (first < 0) return;
  std::copy(pixels.begin() + first * kRow, pixels.begin() + (last + 1) * kRow,
            asked_.begin() + first * kRow);
  update(0, first * factor_, width(), (last - first + 1) * factor_);
}

void ScreenWidget::paintEvent(QPaintEvent* event) {
  if (screen_ == nullptr) return;
  // The rows asked for, enlarged by hand into a 32-bit frame that is then
  // drawn as it is: scaling 24-bit pixels would convert the whole screen at
  // every paint.
  if (frame_.size() != sizeHint()) frame_ = QImage(sizeHint(), QImage::Format_RGB32);
  const QRect area = event->rect().intersected(QRect(QPoint(0, 0), sizeHint()));
  if (area.isEmpty()) return;
  const std::vector<Rgb>& pixels = screen_->Pixels();
  const auto row_bytes = static_cast<std::size_t>(frame_.bytesPerLine());
  for (int y = area.top() / factor_; y <= area.bottom() / factor_ && y < Screen::kHeight; ++y) {
    auto* row = reinterpret_cast<QRgb*>(frame_.scanLine(y * factor_));
    const Rgb* source = pixels.data() + static_cast<std::size_t>(y) * Screen::kWidth;
    for (int x = 0; x < Screen::kWidth; ++x) {
      const QRgb colour = qRgb(source[x].r, source[x].g, source[x].b);
      for (int i = 0; i < factor_; ++i) row[x * factor_ + i] = colour;
    }
    for (int i = 1; i < factor_; ++i) std::memcpy(frame_.scanLine(y * factor_ + i), row, row_bytes);
  }
  QPainter p(this);
  p.drawImage(area, frame_, area);
  if (grid_) PaintGrid(p, area);
  PaintPreview(p, area);
}

QRect ScreenWidget::WidgetArea(const Screen::Area& area) const {
  if (area.Empty()) return {};
  return QRect(area.left * factor_, area.top * factor_, (area.right - area.left + 1) * factor_,
               (area.bottom - area.top + 1) * factor_);
}

void ScreenWidget::PreviewChanged() {
  if (screen_ == nullptr) return;
  // The bounds are kept in screen pixels, so that a change of factor in
  // between still repaints where the old preview shows now.
  update(WidgetArea(preview_asked_));
  preview_asked_ = screen_->PreviewBounds();
  update(WidgetArea(preview_asked_));
}

// Runs of neighbouring pixels of a row as one rectangle each: the cost
// follows the number of runs, whatever the factor.
void ScreenWidget::PaintPreview(QPainter& painter, const QRect& area) const {
  const std::vector<Screen::Point>& pixels = screen_->PreviewPixels();
  if (pixels.empty()) return;
  const Rgb c = screen_->PreviewColour();
  const QColor colour(c.r, c.g, c.b);
  const int top = area.top() / factor_, bottom = area.bottom() / factor_;
  const int left = area.left() / factor_, right = area.right() / factor_;
  for (std::size_t i = 0; i < pixels.size();) {
    std::size_t end = i + 1;
    while (end < pixels.size() && pixels[end].y == pixels[i].y &&
           pixels[end].x == pixels[end - 1].x + 1)
      ++end;
    const Screen::Point first = pixels[i], last = pixels[end - 1];
    i = end;
    if (first.y < top || first.y > bottom || last.x < left || first.x > right) continue;
    painter.fillRect(first.x * factor_, first.y * factor_, (last.x - first.x + 1) * factor_,
                     factor_, colour);
  }
}

MouseEvent ScreenWidget::Convert(const QMouseEvent& event, int button) const {
  MouseEvent result;
  result.button = button;
  result.shift = ShiftBits(event.modifiers());
  // Whole screen pixels, also outside the screen while a button is held.
  result.x = Screen::FromWidget(event.position().x(), factor_);
  result.y = Screen::FromWidget(event.position().y(), factor_);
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

// A wheel reports eighths of a degree, 120 to a notch; a fine wheel's
// smaller steps add up to whole notches.
void ScreenWidget::wheelEvent(QWheelEvent* event) {
  wheel_eighths_ += event->angleDelta().y();
  const int notches = wheel_eighths_ / 120;
  wheel_eighths_ -= notches * 120;
  event->accept();
  if (notches == 0 || !on_wheel) return;
  MouseEvent result;
  result.button = ButtonBits(event->buttons());
  result.shift = ShiftBits(event->modifiers());
  result.x = Screen::FromWidget(event->position().x(), factor_);
  result.y = Screen::FromWidget(event->position().y(), factor_);
  result.notches = notches;
  on_wheel(result);
}

QtScreen::QtScreen(const ControlSpec& spec, QWidget* parent, FocusTracker& focus, int factor)
    : QtControl(spec, new ScreenWidget(factor, parent), focus),
      view_(static_cast<ScreenWidget*>(widget_)) {
  view_->SetScreen(&screen_);
  view_->on_down = [this](const MouseEvent& e) {
    // The press took the focus first; when the lost-focus handler showed a
    // message box, the release went to the box: a press whose button is up
    // by now is dropped.
    const bool interrupted = focus_.TakeInterruptedArrival(*this);
    if (interrupted && (ButtonBits(QGuiApplication::mouseButtons()) & e.button) == 0) return;
    RunHandler(on_.mouse_down, e);
  };
  view_->on_move = [this](const MouseEvent& e) { RunHandler(on_.mouse_move, e); };
  view_->on_up = [this](const MouseEvent& e) { RunHandler(on_.mouse_up, e); };
  view_->on_wheel = [this](const MouseEvent& e) { RunHandler(on_.mouse_wheel, e); };
  screen_.SetChangeListener([this] { view_->ScreenChanged(); });
  screen_.SetPreviewListener([this] { view_->PreviewChanged(); });
  view_->setCursor(PenCursor());
}

QtScreen::~QtScreen() {
  screen_.SetChangeListener(nullptr);
  screen_.SetPreviewListener(nullptr);
}

void QtScreen::SetPointerShape(Pointer pointer) {
  pointer_ = pointer;
  view_->setCursor(pointer == Pointer::Crosshair ? QCursor(Qt::CrossCursor) : PenCursor());
}

void QtScreen::SetZoom(int factor) {
  const int before = view_->Factor();
  view_->SetFactor(factor);
  const int now = view_->Factor();
  // The window grows to its least size with the screen whole (where the
  // display allows); it may be made smaller again, down to the screen at x1.
  // A smaller factor takes the window back to the size it had at that
  // factor (its least size there, if it never had one), never larger than
  // it is.
  QWidget* window = view_->window();
  if (window == view_ || window->layout() == nullptr) {
    view_->resize(view_->sizeHint());
    return;
  }
  if (now != before) window_sizes_[before] = window->size();
  const QSize least = LeastWindowSize(now);
  // The window's minimum size follows at once, so that it may shrink now.
  window->layout()->activate();
  if (now < before) {
    const auto kept = window_sizes_.find(now);
    const QSize back = kept != window_sizes_.end() ? kept->second : least;
    window->resize(back.boundedTo(window->size()).expandedTo(least));
  } else {
    window->resize(window->size().expandedTo(least));
  }
  LeastWindowSize(Screen::kMinZoom);
}

QSize QtScreen::LeastWindowSize(int factor) const {
  QWidget* window = view_->window();
  view_->SetLeastFactor(factor);
  // Every layout on the way forgets the sizes it keeps.
  for (QWidget* w = view_->parentWidget(); w != nullptr && w != window; w = w->parentWidget())
    w->updateGeometry();
  for (QLayout* l : window->findChildren<QLayout*>()) l->invalidate();
  window->layout()->invalidate();
  return window->layout()->totalMinimumSize();
}

int QtScreen::FittingZoom() const {
  const QWidget* window = view_->window();
  return LargestZoomWithin(window->width(), window->height());
}

int QtScreen::LargestZoomWithin(int width, int height) const {
  QWidget* window = view_->window();
  if (window == view_ || window->layout() == nullptr) return Screen::FittingZoom(width, height);
  // Before the window is first shown its widgets take their style and
  // font only now; unpolished, they ask for other sizes.
  window->ensurePolished();
  // Measuring sets the least factor; it goes back to what it was (the
  // start factor until the window was first shown, x1 after).
  const int least_factor = view_->LeastFactor();
  int fitting = Screen::kMinZoom;
  for (int factor = Screen::kMaxZoom; factor > Screen::kMinZoom; --factor) {
    const QSize least = LeastWindowSize(factor);
    if (least.width() <= width && least.height() <= height) {
      fitting = factor;
      break;
    }
  }
  LeastWindowSize(least_factor);
  return fitting;
}

void QtScreen::Silence() {
  QtControl::Silence();
  screen_.SetChangeListener(nullptr);
  screen_.SetPreviewListener(nullptr);
}

}  // namespace ui::qt
