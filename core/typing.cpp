// The user's own edits of the code boxes: each change is an edit of the
// document's listing, and the typing merges into one undo step until the box
// loses the focus. The box already shows the text, so only the rest of the
// window is presented.
#include "core/tramolux.h"
#include "texts/marker.h"

namespace core {

void Tramolux::UserTyped(ui::TextBox& box, model::ListingPart part) {
  document_.JoinRun(&box);
  // While a fill lets events run, the typing waits for it like any edit;
  // the box's text is read when the edit runs.
  Edit(
      N_("Escribir"),
      [this, &box, part] {
        doc_.listing.ReplaceByUser(part, box.Text());
        // The user may have changed the colours: the run of this text says.
        spectrum_.FollowColoursOf(doc_.listing.Revision());
        // The box shows what the user typed: nothing of it is presented again.
        document_.ShownByTheWidgets().listing = doc_.listing;
      },
      model::Merge::kRun);
}

void Tramolux::Text3_Change() {
  UserTyped(Text3, model::ListingPart::kMain);
}

void Tramolux::Text4_Change() {
  UserTyped(Text4, model::ListingPart::kSubroutines);
}

void Tramolux::Text3_LostFocus() {
  document_.History().EndRun();
}

void Tramolux::Text4_LostFocus() {
  document_.History().EndRun();
}

}  // namespace core
