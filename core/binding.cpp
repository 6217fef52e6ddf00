// The binding of the document to the window: edits as undo steps, undo and
// redo, and Present, the one place that writes the widgets from the model.
#include <utility>

#include "colours/colour_panel_form.h"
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

void Tramolux::Edit(const std::string& label, const std::function<void()>& work,
                    model::Merge merge) {
  // A fill under way ends after the row it painted last; its step is
  // finished before this one begins.
  if (fill_tool_.Running() && edit_depth_ == 0) {
    gesture_.FillStopRequested = false;
    EndFill();
  }
  if (edit_depth_ > 0) {  // part of the edit under way
    work();
    return;
  }
  // The document stays with the edit should the window go meanwhile.
  const std::shared_ptr<DocumentState> state = state_;
  const std::shared_ptr<const bool> alive = alive_;
  ++edit_depth_;
  {
    model::Transaction<model::Drawing> transaction(state->history, state->drawing, label, merge);
    std::optional<model::Canvas> before;  // while code generation is off
    const std::uint64_t erasures = doc_.canvas.Erasures();
    try {
      if (!doc_.code_generation) before.emplace(doc_.canvas);
      work();
    } catch (...) {
      if (*alive) --edit_depth_;
      throw;  // the transaction takes the work back
    }
    if (!*alive) return;  // the window went: the transaction commits into the state alone
    // An edit that switches code generation on (its tick, an opened
    // listing) writes what it draws into the program.
    if (doc_.code_generation) before.reset();
    NoteUncodedInk(before, erasures);
    transaction.Finish();
  }
  --edit_depth_;
  Present();
}

// An erasure takes away all ink; ink an edit adds while code generation is
// off is in no program.
void Tramolux::NoteUncodedInk(const std::optional<model::Canvas>& before, std::uint64_t erasures) {
  const bool erased = doc_.canvas.Erasures() != erasures;
  if (erased) doc_.uncoded_ink = false;
  if (!before || doc_.uncoded_ink) return;
  for (const model::TilePosition tile : model::Canvas::DifferingTiles(*before, doc_.canvas)) {
    const std::uint64_t had = erased ? 0 : before->TileInk(tile);
    if ((doc_.canvas.TileInk(tile) & ~had) != 0) {
      doc_.uncoded_ink = true;
      return;
    }
  }
}

// Undo takes back the last step, a stretch of typing included: the typing
// under way ends first (the keys reach here with the focus in the box), and
// so does a change in a settings box.
void Tramolux::CommandUndo_Click() {
  if (edit_depth_ > 0 || fill_tool_.Running()) return;
  LeaveSettingsBox();
  state_->history.EndRun();
  if (state_->history.Undo(doc_)) Present();
}

void Tramolux::CommandRedo_Click() {
  if (edit_depth_ > 0 || fill_tool_.Running()) return;
  LeaveSettingsBox();
  if (state_->history.Redo(doc_)) Present();
}

void Tramolux::FocusListing() {
  focus_listing_ = true;
}

void Tramolux::RevealListingEnd() {
  reveal_listing_end_ = true;
}

void Tramolux::Inform(const std::string& title, const std::string& text) {
  DialogResult = platform_.MessageBox(text, title, ui::Buttons::Ok, ui::Icon::Information);
}

double Tramolux::Random() {
  return platform_.Random();
}

// Present writes the widgets and only then moves the focus: a focus move
// runs handlers (a settings box's check), whose edits present again, once
// this one is done.
void Tramolux::Present() {
  if (presenting_) {
    present_again_ = true;
    return;
  }
  presenting_ = true;
  do {
    present_again_ = false;
    PresentWidgets();
  } while (present_again_);
  presenting_ = false;
  const bool focus = focus_listing_, reveal = reveal_listing_end_;
  focus_listing_ = reveal_listing_end_ = false;
  // A user who scrolled the listing away to read it keeps the view.
  if (reveal && !Text3.ScrolledAway()) Text3.MoveCaretToEnd();
  if (focus) Text3.SetFocus();
}

void Tramolux::PresentWidgets() {
  PresentScreen();
  PresentText(Text3, model::ListingPart::kMain);
  PresentText(Text4, model::ListingPart::kSubroutines);
  PresentSettings();

  // The colours, the switches and the grid.
  const model::Attributes& a = doc_.attributes;
  RefreshAttributeLabels();
  if (!spectrum_frame_shown_) Shape1.SetFillColour(colours::DisplayPalette(a.BorderPalette));
  // Both rows' boxes show the one BRIGHT.
  if (Check1.Value() != a.Bright) Check1.SetValue(a.Bright);
  if (Check2.Value() != a.Bright) Check2.SetValue(a.Bright);
  // The colour buttons' marks and spoken names follow the colours in use.
  if (colour_buttons_shown_ != a) {
    colours::PresentColourButtons(window_, a);
    colour_buttons_shown_ = a;
  }
  if (!(shown_.udg == doc_.udg)) PresentUdgGrid();
  PresentProgramSize();
  PresentSpectrumReport();
  PresentTitle();
  // The undo and redo buttons and entries, the switches and the view's ticks.
  commands_.Present();
  shown_ = doc_;
}

// A code box changes only where its text differs from what it shows: a new
// tail is appended, a tail an undo took back is cut; the whole text is set
// only when most of it changed.
void Tramolux::PresentText(ui::TextBox& box, model::ListingPart part) {
  const std::size_t shown = shown_.listing.Length(part);
  const std::size_t length = doc_.listing.Length(part);
  std::size_t common = model::Listing::FirstDifference(part, shown_.listing, doc_.listing);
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
