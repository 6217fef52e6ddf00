// The code boxes' background and letter colours, chosen in Frame2. They are
// only for the look: nothing writes, resets or reads them elsewhere.
#include "colours/palette.h"
#include "core/tramolux.h"

namespace core {

namespace {

// The colour of a list entry (the Spectrum's colours 0 to 7), bright or not;
// black stays black.
ui::Rgb EntryColour(int entry, bool bright) {
  if (entry == 0) return colours::DisplayPalette(0);
  return colours::DisplayPalette(colours::SpectrumToPalette(entry) + (bright ? 8 : 0));
}

// The entry that gives `colour` with the BRIGHT box as it is; -1 for none.
int EntryOf(ui::Rgb colour, const ui::CheckBox& bright) {
  for (int entry = 0; entry < 8; ++entry) {
    if (EntryColour(entry, bright.Value() == 1) == colour) return entry;
  }
  return -1;
}

}  // namespace

void Tramolux::ShowCodeBoxColoursInUse() {
  Combo1.SetSelectedIndex(EntryOf(code_.CodeBackColour(), Check5));
  Combo2.SetSelectedIndex(EntryOf(code_.CodeForeColour(), Check6));
}

void Tramolux::ApplyCodeBoxColour(const ui::ListControl& list, const ui::CheckBox& bright,
                                  void (ui::Control::*set)(ui::Rgb)) {
  PaintCodeBoxes(list, bright, set);
  KeepCodeBoxColours();
  code_.FocusMainBox();
}

void Tramolux::PaintCodeBoxes(const ui::ListControl& list, const ui::CheckBox& bright,
                              void (ui::Control::*set)(ui::Rgb)) {
  const int entry = list.SelectedIndex();
  if (entry < 0 || entry > 7) return;
  const ui::Rgb colour = EntryColour(entry, bright.Value() == 1);
  code_.PaintCodeBoxes(set, colour);
}

void Tramolux::Combo1_Click() {
  ApplyCodeBoxColour(Combo1, Check5, &ui::Control::SetBackColour);
}

void Tramolux::Combo2_Click() {
  ApplyCodeBoxColour(Combo2, Check6, &ui::Control::SetForeColour);
}

// A BRIGHT box re-applies the entry chosen in its list.
void Tramolux::Check5_Click() {
  ApplyCodeBoxColour(Combo1, Check5, &ui::Control::SetBackColour);
}

void Tramolux::Check6_Click() {
  ApplyCodeBoxColour(Combo2, Check6, &ui::Control::SetForeColour);
}

}  // namespace core
