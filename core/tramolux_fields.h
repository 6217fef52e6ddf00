// The editor state: plain fields of the main window with their start values.
// "Number" fields may hold fractions; small integers are 16-bit.
#pragma once

#include <cstdint>
#include <string>

namespace core {

struct TramoluxFields {
  double LineNumber = 0;     // number of the next line of the main listing
  double LineIncrement = 0;  // step between line numbers
  double SubLineNumber = 0;  // number of the next line of the subroutine listing
  std::int16_t PaperPalette = 0;
  std::int16_t PaperColour = 0;
  std::int16_t BorderPalette = 0;
  std::int16_t BorderColour = 0;
  std::int16_t InkPalette = 0;
  std::int16_t InkColour = 0;
  std::int16_t PaperBright = 0;
  std::int16_t InkBright = 0;
  float StartX = 0;  // where the button last went down, screen units
  float StartY = 0;
  bool PlotButtonDown = false;  // held in PLOT mode: the pointer plots freehand
  float PointerSpectrumY = 0;
  std::int16_t LineModeSegments = 0;  // LINE segments on the open LINE line
  std::int16_t ChainState = 0;        // DRAW chain counter, 0 = no chain open
  bool ChainLineWrapped = false;
  bool CircleDragRight = false;
  bool CircleDragLeft = false;
  bool FillStopRequested = false;
  std::int16_t FillSegmentsOnLine = 0;
  std::int16_t FillLeftCount = 0;
  std::int16_t FillRightCount = 0;
  std::int16_t FillInkPalette = 0;
  double SprayAperture = 0;
  std::int16_t SprayDensity = 0;
  bool SprayRoutineWritten = false;
  double SprayRoutineLine = 0;
  std::int16_t BannerBlink = 0;
  std::int32_t DialogResult = 0;
};

// Program-wide values that start-up sets and other windows read.
struct ProgramValues {
  std::string WebPageAddress;
  float ScreenWidth = 0;
  std::int16_t ScreenHeight = 0;
};

}  // namespace core
