// The simulated Spectrum screen: paints a ui::Screen enlarged by a whole
// factor without smoothing and reports the pointer in whole screen pixels.
// The control owns the surface's change listener (it repaints the widget);
// the logic must not replace it.
#pragma once

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <map>
#include <vector>

#include "ui/form.h"
#include "ui/qt/control_base.h"
#include "ui/screen.h"

namespace ui::qt {

class ScreenWidget : public QWidget {
 public:
  static constexpr int kDefaultFactor = Screen::kDefaultZoom;

  explicit ScreenWidget(int factor, QWidget* parent = nullptr);
  // Zoom: the widget asks for the screen at `factor`, and at least for it
  // at the least factor (x1 but while the window is measured or grown), so
  // that a window made smaller than the screen needs can take a smaller
  // factor.
  int Factor() const { return factor_; }
  void SetFactor(int factor);
  void SetLeastFactor(int least);
  int LeastFactor() const { return least_factor_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  // The 8x8 cell grid over the screen.
  bool Grid() const { return grid_; }
  void SetGrid(bool shown);
  void SetScreen(const Screen* screen) { screen_ = screen; }
  // The surface changed. Once the handler that changed it is done, the rows
  // that differ from those last asked for are repainted: a fill changes
  // thousands of pixels a row at a time, and lets events run after each row.
  void ScreenChanged();
  // The preview layer changed: the rectangles it covered and covers now are
  // repainted, nothing else.
  void PreviewChanged();

  std::function<void(const MouseEvent&)> on_down;
  std::function<void(const MouseEvent&)> on_move;
  std::function<void(const MouseEvent&)> on_up;
  std::function<void(const MouseEvent&)> on_wheel;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  MouseEvent Convert(const QMouseEvent& event, int button) const;

  const Screen* screen_ = nullptr;
  int factor_;
  int wheel_eighths_ = 0;  // what the wheel turned short of a whole notch
  int least_factor_ = Screen::kMinZoom;
  void UpdateChangedRows();

  // The grid, painted over the rows being painted.
  void PaintGrid(QPainter& painter, const QRect& area) const;
  bool grid_ = false;
  bool shown_once_ = false;

  bool change_pending_ = false;
  std::vector<Rgb> asked_;  // the pixels as they were when their repaint was asked for
  QImage frame_;            // the screen enlarged, in the format the window paints fastest

  // The preview layer, painted over the frame at the widget's factor.
  void PaintPreview(QPainter& painter, const QRect& area) const;
  QRect WidgetArea(const Screen::Area& area) const;
  Screen::Area preview_asked_;  // the preview's bounds when its repaint was last asked for
};

class QtScreen : public QtControl<ScreenControl> {
 public:
  QtScreen(const ControlSpec& spec, QWidget* parent, FocusTracker& focus,
           int factor = ScreenWidget::kDefaultFactor);
  ~QtScreen() override;
  std::string Caption() const override { return {}; }
  void SetCaption(const std::string&) override {}
  Screen& Surface() override { return screen_; }
  Pointer PointerShape() const override { return pointer_; }
  void SetPointerShape(Pointer pointer) override;
  void Silence() override;
  bool DropsInterruptedPress() const override { return false; }
  int Zoom() const override { return view_->Factor(); }
  void SetZoom(int factor) override;
  int FittingZoom() const override;
  int LargestZoomWithin(int width, int height) const override;
  bool Grid() const override { return view_->Grid(); }
  void SetGrid(bool shown) override { view_->SetGrid(shown); }

 private:
  // The window's least inside size with the screen whole at `factor`; the
  // screen keeps asking for that much until it is called again.
  QSize LeastWindowSize(int factor) const;

  Screen screen_;
  ScreenWidget* view_;
  Pointer pointer_ = Pointer::Custom;
  // The window's size when it last showed each factor, to go back to when
  // the zoom comes down again.
  std::map<int, QSize> window_sizes_;
};

}  // namespace ui::qt
