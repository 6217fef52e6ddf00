// The program's size line: both listings are measured as they change, so
// that the line follows every stroke at the cost of what the stroke wrote.
#include "core/tramolux.h"
#include "output/size_line.h"

namespace core {

namespace {
constexpr ui::Rgb kWarningRed{192, 0, 0};
constexpr ui::Rgb kPlainText{0, 0, 0};
}  // namespace

void Tramolux::MeasureAppended(const std::string& text) {
  main_measure_.Append(text);
  UpdateProgramSize();
}

void Tramolux::MeasureListingsAnew() {
  main_measure_.Reset(Text3.Text());
  subroutine_measure_.Reset(Text4.Text());
  UpdateProgramSize();
}

void Tramolux::SubroutinesChanged() {
  subroutine_measure_.Reset(Text4.Text());
  UpdateProgramSize();
}

converter::SavedProgramSize Tramolux::SavedSize() const {
  return converter::MeasureSavedProgram(main_measure_, subroutine_measure_);
}

void Tramolux::UpdateProgramSize() {
  const output::SizeLine line =
      output::ProgramSizeLine(main_measure_.Size(), subroutine_measure_.Size(), SavedSize());
  if (LabelProgramSize.Caption() != line.text) LabelProgramSize.SetCaption(line.text);
  LabelProgramSize.SetForeColour(line.warning ? kWarningRed : kPlainText);
}

// What the user types into the code boxes is measured anew.
void Tramolux::Text3_Change() {
  main_measure_.Reset(Text3.Text());
  UpdateProgramSize();
}

void Tramolux::Text4_Change() {
  SubroutinesChanged();
}

}  // namespace core
