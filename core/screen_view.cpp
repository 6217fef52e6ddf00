// The screen's zoom and cell grid, and how the template shows behind the
// drawing: settings of the session, kept by the screen control and the
// session, never in the document, the listing or the history.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "core/screen_panel.h"

namespace core {

// The largest zoom whose window the display holds: at that factor the
// window, at its least size, fits the display's available area (any zoom
// where the window system does not say how large that is).
int ScreenPanel::LargestZoom() const {
  const std::optional<ui::Extent> area = context_.platform.AvailableDisplayArea();
  return area ? Picture1->LargestZoomWithin(area->width, area->height) : ui::Screen::kMaxZoom;
}

// A zoom the display cannot hold is not taken, and not offered: its item in
// the selector and the menu entry that would reach it are disabled.
void ScreenPanel::ShowZoom(int factor) {
  const int largest = LargestZoom();
  Picture1->SetZoom(std::min(factor, largest));
  const int zoom = Picture1->Zoom();
  ComboZoom->SetSelectedIndex(zoom - ui::Screen::kMinZoom);
  for (int f = ui::Screen::kMinZoom; f <= ui::Screen::kMaxZoom; ++f) {
    ComboZoom->SetItemEnabled(f - ui::Screen::kMinZoom, f <= largest);
  }
  largest_zoom_ = largest;
  context_.commands.Present();  // the zoom entries
}

void ScreenPanel::SetZoom(int factor) {
  ShowZoom(factor);
  target_.keep_view();
}

void ScreenPanel::ComboZoom_Click() {
  if (ComboZoom->SelectedIndex() >= 0) SetZoom(ComboZoom->SelectedIndex() + ui::Screen::kMinZoom);
}

void ScreenPanel::ZoomIn() {
  SetZoom(Picture1->Zoom() + 1);
}

void ScreenPanel::ZoomOut() {
  SetZoom(Picture1->Zoom() - 1);
}

void ScreenPanel::Form_Resize() {
  const int fitting = Picture1->FittingZoom();
  if (fitting != Picture1->Zoom()) {
    SetZoom(fitting);
  } else {
    ShowZoom(fitting);  // the zooms offered, as the window now measures
  }
}

// The grid's tick, from its box or its menu entry: the screen keeps it.
void ScreenPanel::CheckGrid_Click() {
  Picture1->SetGrid(!Picture1->Grid());
  target_.keep_view();
}

TemplateView ScreenPanel::ShownTemplateView() const {
  return {.strength = session_.TemplateStrength, .visible = session_.TemplateVisible};
}

void ScreenPanel::HScrollTemplateStrength_Change() {
  session_.TemplateStrength = HScrollTemplateStrength->Value();
  LabelTemplateStrengthValue->SetCaption(std::to_string(session_.TemplateStrength) + " %");
  context_.document.Present();
}

void ScreenPanel::CheckTemplateVisible_Click() {
  session_.TemplateVisible = !session_.TemplateVisible;
  context_.document.Present();
}

}  // namespace core
