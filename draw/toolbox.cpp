#include "draw/toolbox.h"

#include "draw/arc_tool.h"
#include "draw/box_circle_tools.h"
#include "draw/chain_tool.h"
#include "draw/eraser_tool.h"
#include "draw/line_tool.h"
#include "draw/plot_tool.h"
#include "draw/press_tools.h"

namespace draw {

namespace {

template <class T, auto... arguments>
std::unique_ptr<Tool> Make(Gesture& gesture) {
  return std::make_unique<T>(gesture, arguments...);
}

// clang-format off
constexpr ToolEntry kToolbox[] = {
    {"plot",        "Option1",  0, kPlotTexts,       Make<PlotTool>},
    {"line",        "Option10", 0, kLineTexts,       Make<LineTool>},
    {"draw",        "Option2",  0, kDrawTexts,       Make<ChainTool>},
    {"circle",      "Option3",  0, kCircleTexts,     Make<CircleTool>},
    {"box",         "Option4",  0, kBoxTexts,        Make<BoxTool>},
    {"solid-fill",  "Option5",  1, kSolidFillTexts,  Make<FillMode, 1>},
    {"dark-shade",  "Option11", 1, kDarkShadeTexts,  Make<FillMode, 2>},
    {"light-shade", "Option12", 1, kLightShadeTexts, Make<FillMode, 3>},
    {"airbrush",    "Option14", 1, kAirbrushTexts,   Make<SprayMode>},
    {"eraser",      "OptionEraser", 0, kEraserTexts, Make<EraserTool>},
    {"arc",         "OptionArc", 0, kArcTexts,       Make<ArcTool>, kArcSettings},
};
// clang-format on

}  // namespace

std::span<const ToolEntry> Toolbox() {
  return kToolbox;
}

Tools::Tools(Gesture& gesture) : gesture_(gesture) {
  for (const ToolEntry& entry : Toolbox()) tools_.push_back(entry.make(gesture));
}

}  // namespace draw
