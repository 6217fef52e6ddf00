// The code boxes' background and letter colours, chosen in Frame2. They are
// only for the look: nothing writes, resets or reads them elsewhere.
#include "colours/palette.h"
#include "core/tramolux.h"

namespace core {

void Tramolux::ApplyCodeBoxColour(const ui::ListControl& list, const ui::CheckBox& bright,
                                  void (ui::Control::*set)(ui::Rgb)) {
  PaintCodeBoxes(list, bright, set);
  KeepCodeBoxColours();
  Text3.SetFocus();
}

void Tramolux::PaintCodeBoxes(const ui::ListControl& list, const ui::CheckBox& bright,
                              void (ui::Control::*set)(ui::Rgb)) {
  const int step = bright.Value() == 1 ? 8 : 0;
  const int entry = list.SelectedIndex();
  if (entry == 0) {
    // Black stays black, bright or not.
    (Text3.*set)(colours::DisplayPalette(0));
    (Text4.*set)(colours::DisplayPalette(0));
  } else if (entry >= 1 && entry <= 7) {
    const ui::Rgb colour = colours::DisplayPalette(colours::SpectrumToPalette(entry) + step);
    (Text3.*set)(colour);
    (Text4.*set)(colour);
  }
}

void Tramolux::Combo1_Click() {
  ApplyCodeBoxColour(Combo1, Check5, &ui::Control::SetBackColour);
}

void Tramolux::Combo2_Click() {
  ApplyCodeBoxColour(Combo2, Check6, &ui::Control::SetForeColour);
}

// A BRIGHT box re-applies the entry chosen in its list (none: no change).
void Tramolux::Check5_Click() {
  ApplyCodeBoxColour(Combo1, Check5, &ui::Control::SetBackColour);
}

void Tramolux::Check6_Click() {
  ApplyCodeBoxColour(Combo2, Check6, &ui::Control::SetForeColour);
}

}  // namespace core
