// The pointer on the simulated screen: the steps every press shares, the
// coordinate readout, PLOT's freehand path while the button is held, and
// the hand-over of each press and release to the selected drawing tool.
// A stroke, from its press to its release, is one undo step.
#include "core/number_format.h"
#include "core/screen_coordinates.h"
#include "core/tramolux.h"
#include "texts/marker.h"

namespace core {

namespace {
const char* const kStroke = N_("Trazo");
}  // namespace

void Tramolux::ShowPointerPosition(float x, float y) {
  Label3.SetCaption(FormatPadded(x));
  PointerSpectrumY = SpectrumY(y);
  Label4.SetCaption(FormatPadded(PointerSpectrumY));
}

void Tramolux::Picture1_MouseDown(const ui::MouseEvent& event) {
  // A press while a fill runs (between two of its rows) is ignored, and so
  // is the release that follows it.
  if (fill_tool_.Running()) {
    press_ignored_ = true;
    return;
  }
  const float x = WholePixel(event.x), y = WholePixel(event.y);
  Picture1.SetPointerShape(ui::Pointer::Crosshair);
  stroke_held_ = true;
  gesture_.seed_colour = doc_.canvas.Drawn(PixelIndex(x), PixelIndex(y));
  // A stroke's press joins the step of its release; a fill and a spray,
  // done on the press, are steps of their own.
  const bool whole = Option5.Value() || Option11.Value() || Option12.Value() || Option14.Value();
  Edit(
      kStroke, [&] { Press(x, y); }, whole ? model::Merge::kNone : model::Merge::kWithNext);
}

void Tramolux::Press(float x, float y) {
  if (Option1.Value()) {
    plot_tool_.Press(doc_, *this, x, y);
    ShowPointerPosition(x, y);
  } else if (Option10.Value()) {
    line_tool_.Press(x, y);
  } else if (Option2.Value()) {
    chain_tool_.Press(x, y);
  } else if (Option3.Value()) {
    circle_tool_.Press(doc_, x, y);
  } else if (Option4.Value()) {
    box_tool_.Press(doc_, x, y);
  } else if (Option5.Value() || Option11.Value() || Option12.Value()) {
    FillPress(x, y, Option11.Value() ? 2 : Option12.Value() ? 3 : 1);
  } else if (Option14.Value()) {
    SprayPress(x, y);
  }
}

void Tramolux::Picture1_MouseMove(const ui::MouseEvent& event) {
  const float x = WholePixel(event.x), y = WholePixel(event.y);
  ShowPointerPosition(x, y);
  ShowStrokePreview(event, x, y);
  if (!PlotButtonDown) return;
  // No button held, yet the pen is down: the release went elsewhere (a
  // message box or another window took it). The stroke ends as it would have.
  if (event.button == 0) {
    Release(x, y);
    return;
  }
  if (!Option2.Value()) {
    Edit(
        kStroke, [&] { plot_tool_.Move(doc_, *this, x, y); }, model::Merge::kWithNext);
  }
}

void Tramolux::Picture1_MouseUp(const ui::MouseEvent& event) {
  if (fill_tool_.Running() || press_ignored_) {
    press_ignored_ = false;
    return;
  }
  Release(WholePixel(event.x), WholePixel(event.y));
}

void Tramolux::ShowStrokePreview(const ui::MouseEvent& event, float x, float y) {
  std::optional<draw::Preview> preview;
  if (stroke_held_ && event.button != 0 && !PlotButtonDown && OnScreen(x, y)) {
    if (Option10.Value()) {
      preview = line_tool_.PreviewAt(doc_, x, y);
    } else if (Option2.Value()) {
      preview = chain_tool_.PreviewAt(doc_, x, y);
    } else if (Option3.Value()) {
      preview = circle_tool_.PreviewAt(doc_, x, y);
    } else if (Option4.Value()) {
      preview = box_tool_.PreviewAt(doc_, x, y);
    }
  }
  if (preview) {
    std::vector<ui::Screen::Point> pixels;
    pixels.reserve(preview->pixels.size());
    for (draw::Pixel p : preview->pixels) pixels.push_back({p.x, p.y});
    screen_.ShowPreview(pixels, preview->colour);
  } else {
    screen_.ClearPreview();
  }
}

// The release ends the stroke's step: nothing later joins it.
void Tramolux::Release(float x, float y) {
  stroke_held_ = false;
  screen_.ClearPreview();
  Edit(kStroke, [&] {
    // The release of a PLOT press ends the freehand drawing, also when
    // another mode was selected while the button was held.
    if (PlotButtonDown) {
      plot_tool_.Release(doc_);
      return;
    }
    // A release in PLOT mode whose press was made in another mode writes no
    // point: none was painted.
    if (Option10.Value()) {
      line_tool_.Release(doc_, *this, x, y);
    } else if (Option2.Value()) {
      chain_tool_.Release(doc_, *this, x, y);
    } else if (Option3.Value()) {
      circle_tool_.Release(doc_, *this, x, y);
    } else if (Option4.Value()) {
      box_tool_.Release(doc_, *this, x, y);
    }
  });
  state_->history.EndRun();
}

}  // namespace core
