// The pointer on the simulated screen: the steps every press shares, the
// coordinate readout, PLOT's freehand path while the button is held, and
// the hand-over of each press and release to the selected drawing mode.
#include "core/number_format.h"
#include "core/screen_coordinates.h"
#include "core/tramolux.h"

namespace core {

void Tramolux::ShowPointerPosition(float x, float y) {
  Label3.SetCaption(FormatPadded(x));
  PointerSpectrumY = SpectrumY(y);
  Label4.SetCaption(FormatPadded(PointerSpectrumY));
}

void Tramolux::Picture1_MouseDown(const ui::MouseEvent& event) {
  // A fill keeps its state in shared fields: a press while one runs (between
  // two of its rows) is ignored, and so is the release that follows it.
  if (fill_running_) {
    press_ignored_ = true;
    return;
  }
  const float x = WholePixel(event.x), y = WholePixel(event.y);
  Picture1.SetPointerShape(ui::Pointer::Crosshair);
  seed_colour_ = screen_.Pixel(PixelIndex(x), PixelIndex(y));
  if (Option1.Value()) {
    PlotPress(x, y);
  } else if (Option10.Value()) {
    LinePress(x, y);
  } else if (Option2.Value()) {
    ChainPress(x, y);
  } else if (Option3.Value()) {
    CirclePress(x, y);
  } else if (Option4.Value()) {
    BoxPress(x, y);
  } else if (Option5.Value() || Option11.Value() || Option12.Value()) {
    FillPress(x, y);
  } else if (Option14.Value()) {
    SprayPress(x, y);
  }
}

void Tramolux::Picture1_MouseMove(const ui::MouseEvent& event) {
  const float x = WholePixel(event.x), y = WholePixel(event.y);
  ShowPointerPosition(x, y);
  // No button held, yet the pen is down: the release went elsewhere (a
  // message box or another window took it). The stroke ends as it would have.
  if (event.button == 0 && PlotButtonDown) {
    PlotRelease(x, y);
    return;
  }
  if (!Option2.Value() && PlotButtonDown) FreehandTo(x, y);
}

void Tramolux::Picture1_MouseUp(const ui::MouseEvent& event) {
  if (fill_running_ || press_ignored_) {
    press_ignored_ = false;
    return;
  }
  const float x = WholePixel(event.x), y = WholePixel(event.y);
  // The release of a PLOT press ends the freehand drawing, also when another
  // mode was selected while the button was held.
  if (PlotButtonDown) {
    PlotRelease(x, y);
    return;
  }
  // A release in PLOT mode whose press was made in another mode writes no
  // point: none was painted.
  if (Option10.Value()) {
    LineRelease(x, y);
  } else if (Option2.Value()) {
    ChainRelease(x, y);
  } else if (Option3.Value()) {
    CircleRelease(x, y);
  } else if (Option4.Value()) {
    BoxRelease(x, y);
  }
}

}  // namespace core
