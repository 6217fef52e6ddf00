// The toolbox: the drawing modes, one entry each, in the order of their
// buttons. An entry names its button (a control name the scripts use), the
// column of the mode frame it stands in, its texts and how its tool is
// made, and the letter key that chooses it; the window declares the buttons, shows the help texts
// and drives the tools from this list alone. A new mode is its tool and one line in toolbox.cpp.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "draw/gesture.h"
#include "draw/tool.h"

namespace draw {

struct ToolEntry {
  const char* id;       // the mode's own name ("line")
  const char* control;  // its option button ("Option10")
  int column;           // the mode frame's column: 0 the classic modes, 1 the artistic ones
  // The letter that chooses the mode while no text box has the focus ("P");
  // entries that share one take turns, the next after the one selected.
  const char* key;
  ToolTexts texts;
  std::unique_ptr<Tool> (*make)(Gesture& gesture);
  std::span<const ToolSetting> settings = {};  // the mode's own bars, told to its tool (Tool::Set)
};

// The entries; the first is the mode selected at the start.
std::span<const ToolEntry> Toolbox();

// A tool of each entry, made for one gesture, in the toolbox's order.
class Tools {
 public:
  explicit Tools(Gesture& gesture);

  std::size_t size() const { return tools_.size(); }
  Tool& operator[](std::size_t entry) { return *tools_[entry]; }
  // The freehand tool whose pen is down (Gesture::PlotButtonDown); nullptr
  // while none is.
  Tool* Freehand() { return gesture_.pen; }

 private:
  Gesture& gesture_;
  std::vector<std::unique_ptr<Tool>> tools_;
};

}  // namespace draw
