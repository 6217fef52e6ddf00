/*
 * Appends numbered lines to the main and subroutine listings, with counters kept in the Generator.
 * A started main line keeps its number current, so text can continue it until the next start moves
 * on. NoteOpen must follow a tool's last write, as IsOpen compares revisions.
 */
#include "model/generator.h"

#include <cmath>

#include "model/listing.h"
#include "model/number_format.h"

namespace model {

namespace {
const std::string kLineBreak = "\r\n";
}  // namespace

void ListingWriter::StartLine(const std::string& text) {
  Generator& g = generator_;
  if (g.last_started == g.LineNumber) AdvanceLineNumber();
  // A rising number finds a free one: the listing holds finitely many.
  if (g.LineIncrement > 0) {
    // With increment 2 and 10, 12 and 16 held, starting at 10 writes 14; the next start tries 16,
    // then writes 18. Infinity would never advance, so it ends the search.
    while (std::isfinite(g.LineNumber) && listing_.HoldsMainLine(g.LineNumber)) {
      AdvanceLineNumber();
    }
  }
  listing_.Append(ListingPart::kMain, kLineBreak + FormatNumber(g.LineNumber) + text);
  g.last_started = g.LineNumber;
}

void ListingWriter::AppendNumberedLine(const std::string& text) {
  StartLine(text);
}

void ListingWriter::StartBareNumberedLine() {
  StartLine("");
}

void ListingWriter::Append(const std::string& text) {
  listing_.Append(ListingPart::kMain, text);
}

void ListingWriter::AdvanceLineNumber() {
  generator_.LineNumber += generator_.LineIncrement;
}

void ListingWriter::AppendSubroutineLine(const std::string& text) {
  listing_.Append(ListingPart::kSubroutines,
                  kLineBreak + FormatNumber(generator_.SubLineNumber) + text);
  // Advanced after writing, so this counter holds the next number, while StartLine leaves
  // LineNumber on the line written.
  generator_.SubLineNumber += generator_.LineIncrement;
}

void ListingWriter::ForgetLastStartedLine() {
  generator_.last_started.reset();
}

bool ListingWriter::IsOpen(OpenLine::Kind kind) const {
  // An empty listing has no line to continue, even at the noted revision.
  return generator_.open.kind == kind && generator_.open.revision == listing_.Revision() &&
         !MainListingEmpty();
}

void ListingWriter::NoteOpen(OpenLine::Kind kind) {
  generator_.open = {kind, listing_.Revision()};
}

bool ListingWriter::MainListingEmpty() const {
  return listing_.Length(ListingPart::kMain) == 0;
}

}  // namespace model
