// The pointer on the simulated screen: the steps every press shares, the
// coordinate readout, PLOT's freehand path while the button is held, and
// the hand-over of each press and release to the selected mode's tool.
// A stroke, from its press to its release, is one undo step.
#include "core/number_format.h"
#include "core/screen_coordinates.h"
#include "core/screen_panel.h"
#include "texts/marker.h"

namespace core {

namespace {
const char* const kStroke = N_("Trazo");
}  // namespace

void ScreenPanel::ShowPointerPosition(float x, float y) {
  Label3->SetCaption(FormatPadded(x));
  session_.PointerSpectrumY = SpectrumY(y);
  Label4->SetCaption(FormatPadded(session_.PointerSpectrumY));
}

void ScreenPanel::Picture1_MouseDown(const ui::MouseEvent& event) {
  // A press while a fill runs (between two of its rows) is ignored, and so
  // is the release that follows it.
  if (fill_tool_.Running()) {
    press_ignored_ = true;
    return;
  }
  const float x = WholePixel(event.x), y = WholePixel(event.y);
  Picture1->SetPointerShape(ui::Pointer::Crosshair);
  stroke_held_ = true;
  gesture_.seed_colour = Doc().canvas.Drawn(PixelIndex(x), PixelIndex(y));
  // The right button draws the same figure with INVERSE 1: it erases.
  gesture_.erasing = (event.button & ui::kRightButton) != 0;
  // A stroke's press joins the step of its release; a fill and a spray,
  // done on the press, are steps of their own.
  const draw::Tool* tool = SelectedTool();
  const bool whole = tool != nullptr && tool->DrawsOnPress();
  Edit(
      kStroke, [&] { Press(x, y); }, whole ? model::Merge::kNone : model::Merge::kWithNext);
}

void ScreenPanel::Press(float x, float y) {
  draw::Tool* tool = SelectedTool();
  if (tool == nullptr) return;
  const bool freehand = tool->Freehand();
  tool->Press(Doc(), *this, x, y);
  // After a fill's press the window may be gone: only a freehand press goes
  // on, to show where its pen went down.
  if (freehand) ShowPointerPosition(x, y);
}

void ScreenPanel::Picture1_MouseMove(const ui::MouseEvent& event) {
  const float x = WholePixel(event.x), y = WholePixel(event.y);
  ShowPointerPosition(x, y);
  ShowStrokePreview(event, x, y);
  if (!gesture_.PlotButtonDown) return;
  // No button held, yet the pen is down: the release went elsewhere (a
  // message box or another window took it). The stroke ends as it would have.
  if (event.button == 0) {
    Release(x, y);
    return;
  }
  draw::Tool* pen = tools_.Freehand();
  const draw::Tool* selected = SelectedTool();
  if (pen != nullptr && (selected == nullptr || !selected->HoldsBackPen())) {
    Edit(
        kStroke, [this, pen, x, y] { pen->Move(Doc(), *this, x, y); }, model::Merge::kWithNext);
  }
}

void ScreenPanel::Picture1_MouseUp(const ui::MouseEvent& event) {
  if (fill_tool_.Running() || press_ignored_) {
    press_ignored_ = false;
    return;
  }
  Release(WholePixel(event.x), WholePixel(event.y));
}

void ScreenPanel::ShowStrokePreview(const ui::MouseEvent& event, float x, float y) {
  std::optional<draw::Preview> preview;
  if (stroke_held_ && event.button != 0 && !gesture_.PlotButtonDown && OnScreen(x, y)) {
    if (const draw::Tool* tool = SelectedTool()) preview = tool->PreviewAt(Doc(), x, y);
  }
  if (preview) {
    std::vector<ui::Screen::Point> pixels;
    pixels.reserve(preview->pixels.size());
    for (draw::Pixel p : preview->pixels) pixels.push_back({p.x, p.y});
    screen_->ShowPreview(pixels, preview->colour);
  } else {
    screen_->ClearPreview();
  }
}

// The release ends the stroke's step: nothing later joins it.
void ScreenPanel::Release(float x, float y) {
  stroke_held_ = false;
  screen_->ClearPreview();
  Edit(kStroke, [&] {
    // The release of a PLOT press ends the freehand drawing, also when
    // another mode was selected while the button was held.
    if (gesture_.PlotButtonDown) {
      if (draw::Tool* pen = tools_.Freehand()) pen->Lift(Doc());
      return;
    }
    // A release in PLOT mode whose press was made in another mode writes no
    // point: none was painted.
    if (draw::Tool* tool = SelectedTool()) tool->Release(Doc(), *this, x, y);
  });
  context_.document.History().EndRun();
}

}  // namespace core
