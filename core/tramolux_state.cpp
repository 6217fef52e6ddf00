// The editor state as name=value lines, for the scenario runner and tests.
#include "core/number_format.h"
#include "core/tramolux.h"

namespace core {

std::vector<std::pair<std::string, std::string>> Tramolux::StateLines() const {
  std::vector<std::pair<std::string, std::string>> lines;
  auto number = [&lines](const char* name, double v) { lines.emplace_back(name, FormatNumber(v)); };
  auto single = [&lines](const char* name, float v) { lines.emplace_back(name, FormatNumber(v)); };
  auto flag = [&lines](const char* name, bool v) { lines.emplace_back(name, v ? "1" : "0"); };
  number("LineNumber", LineNumber);
  number("LineIncrement", LineIncrement);
  number("SubLineNumber", SubLineNumber);
  number("PaperPalette", PaperPalette);
  number("PaperColour", PaperColour);
  number("BorderPalette", BorderPalette);
  number("BorderColour", BorderColour);
  number("InkPalette", InkPalette);
  number("InkColour", InkColour);
  // The one BRIGHT under both rows' names, as the scripts read it.
  number("PaperBright", Bright);
  number("InkBright", Bright);
  single("StartX", StartX);
  single("StartY", StartY);
  flag("PlotButtonDown", PlotButtonDown);
  single("PointerSpectrumY", PointerSpectrumY);
  number("LineModeSegments", LineModeSegments);
  number("ChainState", ChainState);
  flag("ChainLineWrapped", ChainLineWrapped);
  flag("CircleDragRight", CircleDragRight);
  flag("CircleDragLeft", CircleDragLeft);
  flag("FillStopRequested", FillStopRequested);
  number("FillSegmentsOnLine", FillSegmentsOnLine);
  number("FillLeftCount", FillLeftCount);
  number("FillRightCount", FillRightCount);
  number("FillInkPalette", FillInkPalette);
  number("SprayAperture", SprayAperture);
  number("SprayDensity", SprayDensity);
  flag("SprayRoutineWritten", SprayRoutineWritten);
  number("SprayRoutineLine", SprayRoutineLine);
  number("BannerBlink", BannerBlink);
  number("DialogResult", DialogResult);
  lines.emplace_back("WebPageAddress", program_.WebPageAddress);
  single("ScreenWidth", program_.ScreenWidth);
  number("ScreenHeight", program_.ScreenHeight);
  return lines;
}

}  // namespace core
