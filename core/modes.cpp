// The drawing-mode buttons: each shows its help text, and some close or
// reset the open line of another mode. What a mode click changes in the
// document joins the step of the stroke after it.
#include "core/mode_help.h"
#include "core/tramolux.h"
#include "texts/catalogue.h"
#include "texts/marker.h"

namespace core {

namespace {
const char* const kMode = N_("Modo");
const char* const kEndOfDraw = N_("Fin de DRAW");
}  // namespace

void Tramolux::Option1_Click() {
  Label28.SetCaption(texts::Tr(mode_help::kPlot));
}

void Tramolux::Option10_Click() {
  Label28.SetCaption(texts::Tr(mode_help::kLine));
}

void Tramolux::Option2_Click() {
  Label28.SetCaption(texts::Tr(mode_help::kDraw));
  Edit(
      kMode, [this] { FinishChain(); }, model::Merge::kWithNext);
}

void Tramolux::Option3_Click() {
  Label28.SetCaption(texts::Tr(mode_help::kCircle));
  CloseLineLine();
}

void Tramolux::Option4_Click() {
  Label28.SetCaption(texts::Tr(mode_help::kBox));
  CloseLineLine();
}

// The three fills share their help text.
void Tramolux::Option5_Click() {
  ChooseFill();
}

void Tramolux::Option11_Click() {
  ChooseFill();
}

void Tramolux::Option12_Click() {
  ChooseFill();
}

void Tramolux::ChooseFill() {
  Label28.SetCaption(texts::Tr(mode_help::kFill));
  CloseLineLine();
}

void Tramolux::Option14_Click() {
  Label28.SetCaption(texts::Tr(mode_help::kAirbrush));
}

// The red "x": the chain ends, and the next line takes the next number.
void Tramolux::Command43_Click() {
  Edit(kEndOfDraw, [this] { FinishChain(); });
}

// Only a mode click that changes the document is an edit: during a fill,
// an edit ends the fill first.
void Tramolux::CloseLineLine() {
  if (LineModeSegments != 0)
    Edit(
        kMode, [this] { LineModeSegments = 0; }, model::Merge::kWithNext);
}

void Tramolux::FinishChain() {
  draw::ChainTool::Finish(doc_);
}

}  // namespace core
