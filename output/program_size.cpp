// The program's size line: both listings are measured as they change, so
// that the line follows every stroke at the cost of what the stroke wrote.
#include "output/size_line.h"

#include <algorithm>

namespace output {

namespace {
constexpr ui::Rgb kWarningRed{192, 0, 0};
constexpr ui::Rgb kPlainText{0, 0, 0};
}  // namespace

converter::SavedProgramSize SizeLine::SavedSize() const {
  return converter::MeasureSavedProgram(main_measure_, subroutine_measure_);
}

// A main listing that grew at its end is measured for what it gained. The
// measures of the last few listings are kept by their revision, so that an
// undo or a redo, which goes back to one of them, costs no new measuring;
// any other change is measured anew.
void SizeLine::Bind(ui::Window& window) {
  label_ = &window.Get<ui::Label>("LabelProgramSize");
}

void SizeLine::Present(const model::Drawing& document, const model::Drawing& /*shown*/) {
  using model::ListingPart;
  const model::Listing& now = document.listing;
  if (now.Revision() != measured_.Revision()) {
    const auto kept =
        std::find_if(kept_measures_.begin(), kept_measures_.end(),
                     [&](const KeptMeasure& k) { return k.revision == now.Revision(); });
    KeptMeasure leaving{measured_.Revision(), main_measure_, subroutine_measure_};
    if (kept != kept_measures_.end()) {
      main_measure_ = std::move(kept->main);
      subroutine_measure_ = std::move(kept->subroutines);
      kept_measures_.erase(kept);
    } else {
      const std::size_t measured = measured_.Length(ListingPart::kMain);
      const std::size_t common =
          model::Listing::FirstDifference(ListingPart::kMain, measured_, now);
      if (common == measured) {
        if (now.Length(ListingPart::kMain) > measured) {
          main_measure_.Append(now.TextFrom(ListingPart::kMain, measured));
        }
      } else {
        main_measure_.Reset(now.Text(ListingPart::kMain));
      }
      if (!measured_.Chunks(ListingPart::kSubroutines)
               .SharesAllWith(now.Chunks(ListingPart::kSubroutines)) &&
          !(measured_.Chunks(ListingPart::kSubroutines) == now.Chunks(ListingPart::kSubroutines))) {
        subroutine_measure_.Reset(now.Text(ListingPart::kSubroutines));
      }
    }
    kept_measures_.push_front(std::move(leaving));
    if (kept_measures_.size() > kKeptMeasures) kept_measures_.pop_back();
    measured_ = now;
  }
  const SizeLineText line =
      ProgramSizeLine(main_measure_.Size(), subroutine_measure_.Size(), SavedSize());
  if (label_->Caption() != line.text) label_->SetCaption(line.text);
  const ui::Rgb colour = line.warning ? kWarningRed : kPlainText;
  if (label_->ForeColour() != colour) label_->SetForeColour(colour);
}

}  // namespace output
