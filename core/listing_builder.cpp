// The listing builder: every generator writes BASIC through these. They only
// ever append; the listing text is never read back or parsed here.
#include "core/number_format.h"
#include "core/tramolux.h"

namespace core {

namespace {
const std::string kLineBreak = "\r\n";
}  // namespace

void Tramolux::StartLine(const std::string& text) {
  if (last_started_number_ == LineNumber) AdvanceLineNumber();
  AppendToListing(kLineBreak + FormatNumber(LineNumber) + text);
  last_started_number_ = LineNumber;
  ++lines_started_;
}

void Tramolux::AppendNumberedLine(const std::string& text) {
  StartLine(text);
}

void Tramolux::StartBareNumberedLine() {
  StartLine("");
}

void Tramolux::ForgetLastStartedLine() {
  last_started_number_.reset();
}

void Tramolux::AppendToListing(const std::string& text) {
  Text3.Append(text);
  MeasureAppended(text);
}

void Tramolux::AdvanceLineNumber() {
  LineNumber += LineIncrement;
}

void Tramolux::AppendSubroutineLine(const std::string& text) {
  Text4.Append(kLineBreak + FormatNumber(SubLineNumber) + text);
  SubLineNumber += LineIncrement;
  SubroutinesChanged();
}

void Tramolux::FocusListing() {
  Text3.SetFocus();
}

void Tramolux::RevealListingEnd() {
  Text3.MoveCaretToEnd();
}

bool Tramolux::GenerationOn() const {
  return Check3.Value() == 1;
}

}  // namespace core
