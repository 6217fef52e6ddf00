// The reset of the whole editor: the window's own flow, since it touches
// every panel. It asks first, forgets the drawing's file, and then, as one
// undo step (an undo brings the whole drawing back), empties the template
// and both listings, takes the settings' start lines and the start colours.
#include "core/tramolux.h"
#include "output/unsaved_work.h"

namespace core {

void Tramolux::Command30_Click() {
  ui::Answer answer = ui::kCancel;
  const bool go_on = files_.MayGoOn(output::UnsavedWork::Step::kReset, {}, &answer);
  session_.DialogResult = answer;
  if (!go_on) return;
  // A new drawing: it has no file of its own yet, and a listing still
  // being opened is not opened.
  listing_opener_.Forget();
  files_.Forget();
  Edit("Reiniciar", [this] {
    doc_.canvas.ClearTemplate();
    code_.ClearListings();
    doc_.generator.LineNumber = code_.TakeStartLine();
    doc_.generator.SubLineNumber = code_.TakeSubroutineStart();
    doc_.attributes = model::Attributes{};
    ApplyAttributes();
  });
  // The start state: no word of an earlier save or open.
  ShowStatusMessage("");
}

}  // namespace core
