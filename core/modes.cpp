// The drawing-mode buttons: each shows its help text and some close or reset
// the open line of another mode.
#include "core/mode_help.h"
#include "core/tramolux.h"

namespace core {

void Tramolux::Option1_Click() {
  Label28.SetCaption(mode_help::kPlot);
}

void Tramolux::Option10_Click() {
  Label28.SetCaption(mode_help::kLine);
}

void Tramolux::Option2_Click() {
  Label28.SetCaption(mode_help::kDraw);
  Command43_Click();
}

void Tramolux::Option3_Click() {
  Label28.SetCaption(mode_help::kCircle);
  LineModeSegments = 0;
}

void Tramolux::Option4_Click() {
  Label28.SetCaption(mode_help::kBox);
  LineModeSegments = 0;
}

void Tramolux::Option5_Click() {
  Label28.SetCaption(mode_help::kFill);
  LineModeSegments = 0;
}

void Tramolux::Option11_Click() {
  Option5_Click();
}

void Tramolux::Option12_Click() {
  Option5_Click();
}

void Tramolux::Option14_Click() {
  Label28.SetCaption(mode_help::kAirbrush);
}

void Tramolux::Command43_Click() {
  ChainState = 0;
  AdvanceLineNumber();
}

}  // namespace core
