// The code boxes' background and letter colours, chosen in Frame2. They are
// only for the look: nothing writes, resets or reads them elsewhere. The
// choice is kept for the next session.
#include <optional>

#include "colours/colour_panel.h"
#include "colours/palette.h"

namespace colours {

namespace {

constexpr char kBackground[] = "code/background";
constexpr char kBackgroundBright[] = "code/background-bright";
constexpr char kLetters[] = "code/letters";
constexpr char kLettersBright[] = "code/letters-bright";

// The colour of a list entry (the Spectrum's colours 0 to 7), bright or not;
// black stays black.
ui::Rgb EntryColour(int entry, bool bright) {
  if (entry == 0) return DisplayPalette(0);
  return DisplayPalette(SpectrumToPalette(entry) + (bright ? 8 : 0));
}

// The entry that gives `colour` with the BRIGHT box as it is; -1 for none.
int EntryOf(ui::Rgb colour, const ui::CheckBox& bright) {
  for (int entry = 0; entry < 8; ++entry) {
    if (EntryColour(entry, bright.Value() == 1) == colour) return entry;
  }
  return -1;
}

}  // namespace

void ColourPanel::ShowCodeBoxColoursInUse() {
  combo1_->SetSelectedIndex(EntryOf(target_.code_back_colour(), *check5_));
  combo2_->SetSelectedIndex(EntryOf(target_.code_fore_colour(), *check6_));
}

void ColourPanel::RestoreCodeBoxColours() {
  const auto colour = [this](ui::ListControl& list, ui::CheckBox& bright, const char* list_key,
                             const char* bright_key, void (ui::Control::*set)(ui::Rgb)) {
    const std::optional<int> entry = target_.kept_number(list_key);
    const std::optional<int> lit = target_.kept_number(bright_key);
    if (lit) bright.SetValue(*lit != 0 ? 1 : 0);
    if (entry && *entry >= 0 && *entry < static_cast<int>(list.Items().size())) {
      list.SetSelectedIndex(*entry);
    }
    if (entry || lit) PaintCodeBoxes(list, bright, set);
  };
  colour(*combo1_, *check5_, kBackground, kBackgroundBright, &ui::Control::SetBackColour);
  colour(*combo2_, *check6_, kLetters, kLettersBright, &ui::Control::SetForeColour);
}

void ColourPanel::KeepCodeBoxColours() {
  target_.keep_setting(kBackground, combo1_->SelectedIndex());
  target_.keep_setting(kBackgroundBright, check5_->Value());
  target_.keep_setting(kLetters, combo2_->SelectedIndex());
  target_.keep_setting(kLettersBright, check6_->Value());
}

void ColourPanel::ApplyCodeBoxColour(const ui::ListControl& list, const ui::CheckBox& bright,
                                     void (ui::Control::*set)(ui::Rgb)) {
  PaintCodeBoxes(list, bright, set);
  KeepCodeBoxColours();
  target_.focus_code_box();
}

void ColourPanel::PaintCodeBoxes(const ui::ListControl& list, const ui::CheckBox& bright,
                                 void (ui::Control::*set)(ui::Rgb)) {
  const int entry = list.SelectedIndex();
  if (entry < 0 || entry > 7) return;
  const ui::Rgb colour = EntryColour(entry, bright.Value() == 1);
  target_.paint_code_boxes(set, colour);
}

void ColourPanel::Combo1_Click() {
  ApplyCodeBoxColour(*combo1_, *check5_, &ui::Control::SetBackColour);
}

void ColourPanel::Combo2_Click() {
  ApplyCodeBoxColour(*combo2_, *check6_, &ui::Control::SetForeColour);
}

// A BRIGHT box re-applies the entry chosen in its list.
void ColourPanel::Check5_Click() {
  ApplyCodeBoxColour(*combo1_, *check5_, &ui::Control::SetBackColour);
}

void ColourPanel::Check6_Click() {
  ApplyCodeBoxColour(*combo2_, *check6_, &ui::Control::SetForeColour);
}

}  // namespace colours
