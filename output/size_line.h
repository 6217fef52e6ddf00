// The status area's line about the program's size: how many bytes the saved
// program takes and how many a 48K Spectrum has left, or why it will not
// run as drawn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "converter/program_measure.h"
#include "editor/presenter.h"
#include "model/drawing.h"
#include "ui/controls.h"
#include "ui/platform.h"

namespace output {

struct SizeLineText {
  std::string text;
  bool warning = false;  // shown in red
};

// "Programa: 12.345 bytes · libres 29.131" (in the language in use), or the
// figure with the first
// thing that keeps the program from running as drawn: it does not fit, a
// line number passes 9999 or is no line number, a line the converter
// cannot read, the main listing reaching the subroutines.
SizeLineText ProgramSizeLine(const converter::ProgramSize& main,
                             const converter::ProgramSize& subroutines,
                             const converter::SavedProgramSize& saved);

// The size line (LabelProgramSize): both listings are measured as they
// change, so that the line follows every stroke at the cost of what the
// stroke wrote.
class SizeLine : public editor::Presenter {
 public:
  void Bind(ui::Window& window);
  void Present(const model::Drawing& now, const model::Drawing& shown) override;
  // The program as a save writes it, as last measured.
  converter::SavedProgramSize SavedSize() const;

 private:
  ui::Label* label_ = nullptr;
  // The measures and the listing they measured, and those of the last
  // listings before it, by revision.
  converter::ProgramMeasure main_measure_;
  converter::ProgramMeasure subroutine_measure_;
  model::Listing measured_;
  struct KeptMeasure {
    std::uint64_t revision;
    converter::ProgramMeasure main;
    converter::ProgramMeasure subroutines;
  };
  static constexpr std::size_t kKeptMeasures = 8;
  std::deque<KeptMeasure> kept_measures_;
};

}  // namespace output
