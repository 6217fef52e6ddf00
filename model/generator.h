// The code generator's state: the line counters, the lines the drawing tools
// keep open to add to, and the subroutines already written. Every
// generator writes the listing through a ListingWriter, which keeps these
// in step with the listing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace model {

class Listing;

// Which generator wrote the end of the main listing, and at which of the
// listing's revisions. A tool may add to the line it left open only while
// the listing is still at that revision: anything else written since, by
// another tool or by the user's hand, closes it, and the next stroke
// starts a numbered line.
struct OpenLine {
  enum class Kind { kNone, kLine, kChain, kFill, kFreehand };
  Kind kind = Kind::kNone;
  std::uint64_t revision = 0;

  bool operator==(const OpenLine&) const = default;
};

struct Generator {
  // The window's counters, under the names its state lines print.
  double LineNumber = 0;     // number of the next line of the main listing
  double LineIncrement = 0;  // step between line numbers
  double SubLineNumber = 0;  // number of the next line of the subroutine listing
  // Segments on the open LINE line; DRAW chain counter (0 = no chain open)
  // and whether its line just wrapped; fill segments on the fill's line.
  std::int16_t LineModeSegments = 0;
  std::int16_t ChainState = 0;
  bool ChainLineWrapped = false;
  std::int16_t FillSegmentsOnLine = 0;
  bool SprayRoutineWritten = false;
  double SprayRoutineLine = 0;

  // The number of the last line started, while it is remembered: a line
  // started at that number again takes the next one.
  std::optional<double> last_started;
  OpenLine open;
  // Where the open chain's last written stroke ended, screen units.
  float chain_end_x = 0;
  float chain_end_y = 0;
  // The fill segments on the last line, while the fills' line is open.
  int fill_line_segments = 0;
  // The canvas's count of erasures that the listing has followed with a
  // CLS of its own (the last header, or an attribute line); none before the
  // first header.
  std::optional<std::uint64_t> listing_erasures;
  // The listing's lines leave FLASH 1 permanent: the next colour line must
  // state FLASH, 0 too.
  bool listing_flash = false;

  bool operator==(const Generator&) const = default;
};

// Writes the listing for the generators. Lines of the main listing start
// through AppendNumberedLine or StartBareNumberedLine; the rest is appended.
class ListingWriter {
 public:
  ListingWriter(Listing& listing, Generator& generator)
      : listing_(listing), generator_(generator) {}

  // A line of the main listing: its line break, LineNumber and `text`. A
  // number the main listing already holds is never used again: the number
  // advances by the increment until it is free (a line typed by hand may
  // hold the one the generator would take); so does a number equal to the
  // last one started, so that a line left open is never replaced.
  void AppendNumberedLine(const std::string& text);
  // The same with no statements yet; the generator goes on with Append.
  void StartBareNumberedLine();
  void Append(const std::string& text);
  void AdvanceLineNumber();
  // The next subroutine line at SubLineNumber, which then advances.
  void AppendSubroutineLine(const std::string& text);
  // Forgets the last line started (clear code, reset, a start line set).
  void ForgetLastStartedLine();

  // Whether the listing still ends as the tool of this kind left it.
  bool IsOpen(OpenLine::Kind kind) const;
  // The tool of this kind has just written the listing's end.
  void NoteOpen(OpenLine::Kind kind);
  bool MainListingEmpty() const;

 private:
  void StartLine(const std::string& text);

  Listing& listing_;
  Generator& generator_;
};

}  // namespace model
