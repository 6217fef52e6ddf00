#include "converter/listing_reader.h"

#include "converter/listing_lines.h"

namespace converter {

namespace {

// Where the line that starts at from ends: at CR, LF or the end.
std::size_t LineEnd(std::string_view text, std::size_t from) {
  while (from < text.size() && text[from] != '\r' && text[from] != '\n') ++from;
  return from;
}

}  // namespace

ReadResult ReadListing(std::string_view text, std::size_t memory) {
  ListingLines lines(memory, true);
  std::size_t from = 0;
  // Past a fault nothing more is needed; past the memory's end the size is.
  while (from < text.size() && (lines.problem_kind() == ProblemKind::kNone ||
                                lines.problem_kind() == ProblemKind::kTooBig)) {
    const std::size_t end = LineEnd(text, from);
    lines.Take(text.substr(from, end - from));
    from = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  lines.TakeLast({});  // a line the text ends in a backslash on
  if (lines.has_problem()) return {{}, lines.problem()};
  return {lines.Assemble(), {}};
}

}  // namespace converter
