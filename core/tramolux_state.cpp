// The editor state as name=value lines, for the scenario runner and tests.
#include "core/number_format.h"
#include "core/tramolux.h"

namespace core {

std::vector<std::pair<std::string, std::string>> Tramolux::StateLines() const {
  std::vector<std::pair<std::string, std::string>> lines;
  const draw::Gesture& gesture_ = screen_.Gesture();
  auto number = [&lines](const char* name, double v) { lines.emplace_back(name, FormatNumber(v)); };
  auto single = [&lines](const char* name, float v) { lines.emplace_back(name, FormatNumber(v)); };
  auto flag = [&lines](const char* name, bool v) { lines.emplace_back(name, v ? "1" : "0"); };
  number("LineNumber", doc_.generator.LineNumber);
  number("LineIncrement", doc_.generator.LineIncrement);
  number("SubLineNumber", doc_.generator.SubLineNumber);
  number("PaperPalette", doc_.attributes.PaperPalette);
  number("PaperColour", doc_.attributes.PaperColour);
  number("BorderPalette", doc_.attributes.BorderPalette);
  number("BorderColour", doc_.attributes.BorderColour);
  number("InkPalette", doc_.attributes.InkPalette);
  number("InkColour", doc_.attributes.InkColour);
  // The one BRIGHT under both rows' names, as the scripts read it.
  number("PaperBright", doc_.attributes.Bright);
  number("InkBright", doc_.attributes.Bright);
  number("InkOver", doc_.attributes.Over);
  single("StartX", gesture_.StartX);
  single("StartY", gesture_.StartY);
  flag("PlotButtonDown", gesture_.PlotButtonDown);
  single("PointerSpectrumY", session_.PointerSpectrumY);
  number("LineModeSegments", doc_.generator.LineModeSegments);
  number("ChainState", doc_.generator.ChainState);
  flag("ChainLineWrapped", doc_.generator.ChainLineWrapped);
  flag("CircleDragRight", gesture_.CircleDragRight);
  flag("CircleDragLeft", gesture_.CircleDragLeft);
  flag("FillStopRequested", gesture_.FillStopRequested);
  number("FillSegmentsOnLine", doc_.generator.FillSegmentsOnLine);
  number("FillLeftCount", gesture_.FillLeftCount);
  number("FillRightCount", gesture_.FillRightCount);
  number("FillInkPalette", gesture_.FillInkPalette);
  number("SprayAperture", session_.SprayAperture);
  number("SprayDensity", session_.SprayDensity);
  flag("SprayRoutineWritten", doc_.generator.SprayRoutineWritten);
  number("SprayRoutineLine", doc_.generator.SprayRoutineLine);
  number("BannerBlink", session_.BannerBlink);
  number("DialogResult", session_.DialogResult);
  lines.emplace_back("WebPageAddress", program_.WebPageAddress);
  single("ScreenWidth", program_.ScreenWidth);
  number("ScreenHeight", program_.ScreenHeight);
  return lines;
}

}  // namespace core
