// Clearing the code, and the reset of the whole editor.
#include "core/number_format.h"
#include "core/tramolux.h"
#include "output/unsaved_work.h"

namespace core {

// Empties both listings and forgets every line a generator left open, so the
// next stroke starts a new line (and the airbrush writes its subroutine
// again). The counters stay as they are.
void Tramolux::ClearListings() {
  doc_.listing.Clear();
  doc_.generator.ChainState = 0;
  doc_.generator.LineModeSegments = 0;
  doc_.generator.SprayRoutineWritten = false;
  doc_.generator.listing_erasures.reset();  // the next header opens a new program
  // The numbers of the emptied listing are free again.
  ForgetLastStartedLine();
}

void Tramolux::Command15_Click() {
  Edit("Borrar código", [this] { ClearListings(); });
}

// The reset is one undo step: an undo brings the whole drawing back.
void Tramolux::Command30_Click() {
  ui::Answer answer = ui::kCancel;
  const bool go_on = unsaved_work_.MayGoOn(output::UnsavedWork::Step::kReset, {}, &answer);
  session_.DialogResult = answer;
  if (!go_on) return;
  // A new drawing: it has no file of its own yet, and a listing still
  // being opened is not opened.
  listing_opener_.Forget();
  saved_program_.clear();
  last_saved_path_.clear();
  saved_revision_.reset();
  Edit("Reiniciar", [this] {
    doc_.canvas.ClearTemplate();
    ClearListings();
    doc_.generator.LineNumber = TakeSetting(Text1);
    doc_.generator.SubLineNumber = TakeSetting(Text5);
    doc_.attributes = model::Attributes{};
    ApplyAttributes();
  });
  // The start state: no word of an earlier save or open.
  ShowStatusMessage("");
}

}  // namespace core
