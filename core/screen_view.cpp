// The screen's zoom and cell grid, and how the template shows behind the
// drawing: settings of the session, kept by the screen control and the
// session, never in the document, the listing or the history.
#include <string>

#include "core/tramolux.h"

namespace core {

void Tramolux::SetZoom(int factor) {
  Picture1.SetZoom(factor);
  ComboZoom.SetSelectedIndex(Picture1.Zoom() - ui::Screen::kMinZoom);
  KeepView();
}

void Tramolux::ComboZoom_Click() {
  if (ComboZoom.SelectedIndex() >= 0) SetZoom(ComboZoom.SelectedIndex() + ui::Screen::kMinZoom);
}

void Tramolux::ZoomIn() {
  SetZoom(Picture1.Zoom() + 1);
}

void Tramolux::ZoomOut() {
  SetZoom(Picture1.Zoom() - 1);
}

void Tramolux::Form_Resize() {
  const int fitting = Picture1.FittingZoom();
  if (fitting != Picture1.Zoom()) SetZoom(fitting);
}

void Tramolux::CheckGrid_Click() {
  Picture1.SetGrid(CheckGrid.Value() != 0);
  KeepView();
}

TemplateView Tramolux::ShownTemplateView() const {
  return {.strength = session_.TemplateStrength, .visible = session_.TemplateVisible};
}

void Tramolux::HScrollTemplateStrength_Change() {
  session_.TemplateStrength = HScrollTemplateStrength.Value();
  LabelTemplateStrengthValue.SetCaption(std::to_string(session_.TemplateStrength) + " %");
  Present();
}

void Tramolux::CheckTemplateVisible_Click() {
  session_.TemplateVisible = CheckTemplateVisible.Value() != 0;
  Present();
}

}  // namespace core
