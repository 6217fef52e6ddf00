// The Spectrum view: what a 48K Spectrum shows once it ran the program as it
// stands, for the screen to show instead of the editor's own picture.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/rgb.h"
#include "core/template_view.h"
#include "model/attributes.h"
#include "model/canvas.h"
#include "spectrum/machine.h"

namespace core {

// What a run of the program left.
struct SpectrumShown {
  std::array<std::uint8_t, 6912> display{};  // bitmap in the Spectrum's order, then attributes
  int border = 7;                            // Spectrum colour 0-7
  std::string report;                        // "0 OK, 30:1", as the 48K ROM prints it
  bool normal_end = true;                    // 0 OK, or the STOP before the subroutines
  int report_line = 0;                       // the line the report names, 0 for none
  // The colours the program leaves: ATTR_P (INK bits 0-2, PAPER bits 3-5,
  // BRIGHT bit 6) and BORDCR (the border in bits 3-5).
  std::uint8_t attr_p = 0x38;
  std::uint8_t bordcr = 0x38;
};

// A snapshot for an emulator: the .z80 file's bytes and the ROM file the
// emulator must run it on (an absolute path).
struct LoadedSnapshot {
  std::string file;
  std::string rom_path;
};

// Runs programs on an embedded Spectrum.
class SpectrumRunner {
 public:
  virtual ~SpectrumRunner() = default;
  // What the Spectrum shows after loading this program text (as the save
  // writes it, CR LF lines) from a tape that names it `tape_name` (as the
  // saved tape will: LOAD "" prints "Program: " and the name) and running
  // it, within `budget`; nothing when its cancel flag ended the run.
  virtual std::optional<SpectrumShown> Run(const std::string& program, const std::string& tape_name,
                                           const spectrum::Budget& budget) = 0;
  // The ROM in use, as the status line names it.
  virtual std::string RomName() const = 0;
  // The Spectrum as it stands once LOAD "" has loaded the .tap image `tape`
  // from its start, about to run the program, as a .z80 snapshot; nothing
  // when it cannot be made. May be called on any thread, also while Run
  // runs on another.
  virtual std::optional<LoadedSnapshot> SnapshotAfterLoading(const std::string& tape) const {
    (void)tape;
    return std::nullopt;
  }
};

// The drawing area of a display file (its top 176 rows) as colours in the
// editor's palette, each cell's INK on its ink pixels and PAPER elsewhere,
// BRIGHT per cell, FLASH in its first phase (in its second, a flashing
// cell's INK and PAPER swapped); where the canvas has a template, it shows
// through the PAPER pixels as `view` shows it over the PAPER.
std::vector<ui::Rgb> SpectrumFrame(const std::array<std::uint8_t, 6912>& display,
                                   const model::Canvas& canvas, TemplateView view = {},
                                   bool flash_second_phase = false);

// Whether a cell of the drawing area (the top 22 rows of cells) has FLASH.
bool DisplayFlashes(const std::array<std::uint8_t, 6912>& display);

// The display file a ".scr" holds for the drawing: `display` with the bitmap
// of its lower two character rows (rows 176 to 191, where the ROM prints its
// report) cleared; their attributes stay.
std::array<std::uint8_t, 6912> DrawingDisplayFile(const std::array<std::uint8_t, 6912>& display);

// The colours the run left, as the panel takes them: INK, PAPER, BRIGHT and
// FLASH from ATTR_P, the border from BORDCR.
void TakeColoursLeft(const SpectrumShown& shown, model::Attributes& attributes);

// Whether the pixel (x, y), y downwards from the top, is set in the display.
bool DisplayInk(const std::array<std::uint8_t, 6912>& display, int x, int y);

}  // namespace core
