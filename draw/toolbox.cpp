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
    {"plot",        "Option1",      0, "P", kPlotTexts,       Make<PlotTool>},
    {"line",        "Option10",     0, "L", kLineTexts,       Make<LineTool>},
    {"draw",        "Option2",      0, "D", kDrawTexts,       Make<ChainTool>},
    {"circle",      "Option3",      0, "C", kCircleTexts,     Make<CircleTool>},
    {"box",         "Option4",      0, "B", kBoxTexts,        Make<BoxTool>},
    {"solid-fill",  "Option5",      1, "F", kSolidFillTexts,  Make<FillMode, 1>},
    {"dark-shade",  "Option11",     1, "F", kDarkShadeTexts,  Make<FillMode, 2>},
    {"light-shade", "Option12",     1, "F", kLightShadeTexts, Make<FillMode, 3>},
    {"airbrush",    "Option14",     1, "S", kAirbrushTexts,   Make<SprayMode>},
    {"eraser",      "OptionEraser", 0, "E", kEraserTexts,     Make<EraserTool>},
    {"arc",         "OptionArc",    0, "A", kArcTexts,        Make<ArcTool>, kArcSettings},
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
