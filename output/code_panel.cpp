// The code boxes: the user's typing as edits of the document's listing, the
// boxes shown from the document, the clearing of the code and the copy of
// both listings.
#include "output/code_panel.h"

#include <utility>

#include "files/program_file.h"
#include "model/generator.h"
#include "texts/marker.h"

namespace output {

namespace {

// A code box shows a new text whole when most of what it shows would be cut.
bool MostlyNew(std::size_t cut, std::size_t length) {
  return cut > length / 2;
}

}  // namespace

CodePanel::CodePanel(editor::PanelContext context, Target target)
    : context_(context), target_(std::move(target)) {}

void CodePanel::DeclareCommands() {
  editor::CommandRegistry& c = context_.commands;
  c.Add("edit.clear-code", {.caption = N_("Borrar código"), .run = [this] { Command15_Click(); }});
  c.Add("file.copy", {.caption = N_("Copiar listados"), .run = [this] { Command35_Click(); }});
}

void CodePanel::Bind(ui::Window& window) {
  text1_ = &window.Get<ui::TextBox>("Text1");
  text2_ = &window.Get<ui::TextBox>("Text2");
  text3_ = &window.Get<ui::TextBox>("Text3");
  text4_ = &window.Get<ui::TextBox>("Text4");
  text5_ = &window.Get<ui::TextBox>("Text5");
  font_sizes_.clear();
  for (const char* name : {"Option13", "Option6", "Option7", "Option8", "Option9"}) {
    font_sizes_.push_back(&window.Get<ui::OptionButton>(name));
  }
}

// The user's own edits of the code boxes: each change is an edit of the
// document's listing, and the typing merges into one undo step until the box
// loses the focus. The box already shows the text, so only the rest of the
// window is presented.
void CodePanel::UserTyped(ui::TextBox& box, model::ListingPart part) {
  context_.document.JoinRun(&box);
  // While a fill lets events run, the typing waits for it like any edit;
  // the box's text is read when the edit runs.
  context_.document.Edit(
      N_("Escribir"),
      [this, &box, part] {
        Doc().listing.ReplaceByUser(part, box.Text());
        // The user may have changed the colours: the run of this text says.
        if (target_.user_typed) target_.user_typed();
        // The box shows what the user typed: nothing of it is presented again.
        context_.document.ShownByTheWidgets().listing = Doc().listing;
      },
      model::Merge::kRun);
}

void CodePanel::Text3_Change() {
  UserTyped(*text3_, model::ListingPart::kMain);
}

void CodePanel::Text4_Change() {
  UserTyped(*text4_, model::ListingPart::kSubroutines);
}

void CodePanel::Text3_LostFocus() {
  context_.document.History().EndRun();
}

void CodePanel::Text4_LostFocus() {
  context_.document.History().EndRun();
}

void CodePanel::Present(const model::Drawing& /*now*/, const model::Drawing& /*shown*/) {
  PresentText(*text3_, model::ListingPart::kMain);
  PresentText(*text4_, model::ListingPart::kSubroutines);
  PresentSettings();
}

// Once the widgets show the document: the listing's focus and view, which
// the edit asked for.
void CodePanel::Presented() {
  const editor::DocumentSession::ListingRequests asked = context_.document.TakeListingRequests();
  // A user who scrolled the listing away to read it keeps the view.
  if (asked.reveal_end && !text3_->ScrolledAway()) text3_->MoveCaretToEnd();
  if (asked.focus) text3_->SetFocus();
}

// A code box changes only where its text differs from what it shows: a new
// tail is appended, a tail an undo took back is cut; the whole text is set
// only when most of it changed.
void CodePanel::PresentText(ui::TextBox& box, model::ListingPart part) {
  const model::Listing& now = Doc().listing;
  const std::size_t shown = context_.document.Shown().listing.Length(part);
  const std::size_t length = now.Length(part);
  std::size_t common =
      model::Listing::FirstDifference(part, context_.document.Shown().listing, now);
  if (common == shown && common == length) return;
  // The box is cut at the start of a character, and never between the CR
  // and the LF of a line break.
  // The tail is read once, from a few bytes before the difference.
  std::string tail;
  std::size_t tail_from = common;
  if (common > 0 && common < length) {
    tail_from = common > 4 ? common - 4 : 0;
    tail = now.TextFrom(part, tail_from);
    std::size_t at = common - tail_from;
    while (at > 0 && (static_cast<unsigned char>(tail[at]) & 0xC0) == 0x80) --at;
    if (at > 0 && tail[at - 1] == '\r' && tail[at] == '\n') --at;
    common = tail_from + at;
  }
  if (MostlyNew(shown - common, length)) {
    box.SetText(now.Text(part));
    return;
  }
  if (common < shown) box.Truncate(common);
  if (common < length) {
    if (tail.empty()) tail = now.TextFrom(part, tail_from);
    tail.erase(0, common - tail_from);
    box.Append(tail);
  }
}

// Empties both listings and forgets every line a generator left open, so the
// next stroke starts a new line (and the airbrush writes its subroutine
// again). The counters stay as they are.
void CodePanel::ClearListings() {
  model::Drawing& doc = Doc();
  doc.listing.Clear();
  doc.generator.ChainState = 0;
  doc.generator.LineModeSegments = 0;
  doc.generator.SprayRoutineWritten = false;
  doc.generator.listing_erasures.reset();  // the next header opens a new program
  // The numbers of the emptied listing are free again.
  model::ListingWriter{doc.listing, doc.generator}.ForgetLastStartedLine();
}

void CodePanel::Command15_Click() {
  context_.document.Edit("Borrar código", [this] { ClearListings(); });
}

// The whole program as the save writes it.
void CodePanel::Command35_Click() {
  context_.platform.ClearClipboard();
  text3_->Select(0, text3_->Length());
  const model::Listing& listing = Doc().listing;
  context_.platform.SetClipboardText(ComposeProgram(listing.Text(model::ListingPart::kMain),
                                                    listing.Text(model::ListingPart::kSubroutines))
                                         .text +
                                     "\r\n");
}

void CodePanel::PaintCodeBoxes(void (ui::Control::*set)(ui::Rgb), ui::Rgb colour) {
  (text3_->*set)(colour);
  (text4_->*set)(colour);
}

void CodePanel::SelectInMainBox(std::size_t from, std::size_t length) {
  text3_->SetFocus();
  text3_->Select(from, length);
}

}  // namespace output
