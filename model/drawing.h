// The document: everything undo and redo take back and bring again. A value;
// a copy is a snapshot, and costs a few pointer copies (the canvas and the
// listing share their storage with their copies until written).
#pragma once

#include <cstddef>
#include <string>

#include "model/attributes.h"
#include "model/blocks.h"
#include "model/canvas.h"
#include "model/generator.h"
#include "model/listing.h"
#include "model/udg_grid.h"

namespace model {

// What the generator's settings boxes held when their values were taken:
// the start line, the line increment and the subroutine start. An undo
// brings a box back with the counter it set.
struct SettingsTexts {
  std::string start;
  std::string increment;
  std::string subroutine_start;

  bool operator==(const SettingsTexts&) const = default;
};

struct Drawing {
  Canvas canvas;
  Listing listing;
  Generator generator;
  Attributes attributes;
  UdgGrid udg;
  // The settings boxes' texts as the counters last took them.
  SettingsTexts settings;
  bool code_generation = false;
  // Ink was drawn while code generation was off and not erased since: the
  // program does not draw all that the picture shows.
  bool uncoded_ink = false;

  // The shared blocks of the canvas and the listing; the rest lives in the
  // Drawing itself (sizeof).
  void VisitBlocks(BlockVisitor& visitor) const {
    canvas.VisitBlocks(visitor);
    listing.VisitBlocks(visitor);
  }

  // Every part equal: the canvas by its shown colours, ink, paper and
  // template, the listing by its texts (not the revision).
  friend bool operator==(const Drawing&, const Drawing&) = default;
};

}  // namespace model
