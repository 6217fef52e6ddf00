// The binding of the document to the window: undo and redo, and the
// window's part of Present, the one place that writes the widgets from the
// model.
#include <utility>

#include "colours/palette.h"
#include "core/number_format.h"
#include "core/tramolux.h"

namespace core {

namespace {

// A code box shows a new text whole when most of what it shows would be cut.
bool MostlyNew(std::size_t cut, std::size_t length) {
  return cut > length / 2;
}

}  // namespace

// Undo takes back the last step, a stretch of typing included: the typing
// under way ends first (the keys reach here with the focus in the box), and
// so does a change in a settings box.
void Tramolux::CommandUndo_Click() {
  if (document_.Editing() || fill_tool_.Running()) return;
  LeaveSettingsBox();
  document_.Undo();
}

void Tramolux::CommandRedo_Click() {
  if (document_.Editing() || fill_tool_.Running()) return;
  LeaveSettingsBox();
  document_.Redo();
}

void Tramolux::FocusListing() {
  focus_listing_ = true;
}

void Tramolux::RevealListingEnd() {
  reveal_listing_end_ = true;
}

void Tramolux::Inform(const std::string& title, const std::string& text) {
  session_.DialogResult = platform_.MessageBox(text, title, ui::Buttons::Ok, ui::Icon::Information);
}

double Tramolux::Random() {
  return platform_.Random();
}

// The window's part of a Present: the screen's changed tiles, the code
// boxes' changed tails, the settings, the colours, the switches and the
// grid, the size and report lines, the title, the commands' states.
void Tramolux::Present(const model::Drawing& now, const model::Drawing& shown) {
  PresentScreen();
  PresentText(Text3, model::ListingPart::kMain);
  PresentText(Text4, model::ListingPart::kSubroutines);
  PresentSettings();

  // The colours, the switches and the grid.
  const model::Attributes& a = now.attributes;
  if (!spectrum_frame_shown_) Shape1.SetFillColour(colours::DisplayPalette(a.BorderPalette));
  colours_.Present(now, shown);
  udg_.Present(now, shown);
  PresentProgramSize();
  PresentSpectrumReport();
  PresentTitle();
  // The undo and redo buttons and entries, the switches and the view's ticks.
  commands_.Present();
}

// Once the widgets show the document: the listing's focus and view, which
// the edit asked for.
void Tramolux::Presented() {
  const bool focus = focus_listing_, reveal = reveal_listing_end_;
  focus_listing_ = reveal_listing_end_ = false;
  // A user who scrolled the listing away to read it keeps the view.
  if (reveal && !Text3.ScrolledAway()) Text3.MoveCaretToEnd();
  if (focus) Text3.SetFocus();
}

// A code box changes only where its text differs from what it shows: a new
// tail is appended, a tail an undo took back is cut; the whole text is set
// only when most of it changed.
void Tramolux::PresentText(ui::TextBox& box, model::ListingPart part) {
  const std::size_t shown = document_.Shown().listing.Length(part);
  const std::size_t length = doc_.listing.Length(part);
  std::size_t common =
      model::Listing::FirstDifference(part, document_.Shown().listing, doc_.listing);
  if (common == shown && common == length) return;
  // The box is cut at the start of a character, and never between the CR
  // and the LF of a line break.
  // The tail is read once, from a few bytes before the difference.
  std::string tail;
  std::size_t tail_from = common;
  if (common > 0 && common < length) {
    tail_from = common > 4 ? common - 4 : 0;
    tail = doc_.listing.TextFrom(part, tail_from);
    std::size_t at = common - tail_from;
    while (at > 0 && (static_cast<unsigned char>(tail[at]) & 0xC0) == 0x80) --at;
    if (at > 0 && tail[at - 1] == '\r' && tail[at] == '\n') --at;
    common = tail_from + at;
  }
  if (MostlyNew(shown - common, length)) {
    box.SetText(doc_.listing.Text(part));
    return;
  }
  if (common < shown) box.Truncate(common);
  if (common < length) {
    if (tail.empty()) tail = doc_.listing.TextFrom(part, tail_from);
    tail.erase(0, common - tail_from);
    box.Append(tail);
  }
}

}  // namespace core
