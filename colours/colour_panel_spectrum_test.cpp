// The colour panel on an emulated Spectrum: a program header and colour
// changes as the editor writes them run to report OK, and leave the whole
// screen in the PAPER that the editor showed last.
#include "scenario/fidelity.h"

namespace colours {
namespace {

class ColourPanelOnASpectrum : public scenario::SpectrumFidelityTest {};

TEST_F(ColourPanelOnASpectrum, RunsToOkInThePaperShownLast) {
  scenario::SpectrumRun run;
  run.paper = 5;  // the last PAPER button, Command6
  run.bright = 1;
  run.draws = false;
  ExpectSpectrumSetsTheEditorsInk("colour_panel", run);
}

}  // namespace
}  // namespace colours
