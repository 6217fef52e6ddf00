#include "output/size_line.h"

#include "files/save_report.h"
#include "texts/catalogue.h"
#include "texts/fill.h"

namespace output {

namespace {

using converter::ProblemKind;
using texts::Fill;
using texts::Tr;

bool AllDigits(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// What the listing's fault is, in a few words; empty for none (a program
// too big is judged on the whole program, and an empty one is no fault).
std::string Fault(const converter::Problem& problem) {
  switch (problem.kind) {
    case ProblemKind::kBadLineNumber:
      if (AllDigits(problem.numeral) && problem.numeral.size() >= 5) {
        return Fill(Tr("la línea %1 pasa de 9999"), {problem.numeral});
      }
      return Fill(Tr("\"%1\" no es un número de línea (1 a 9999)"), {problem.numeral});
    case ProblemKind::kNoLineNumber:
      return Fill(Tr("la línea %1 del texto no tiene número"), {std::to_string(problem.text_line)});
    case ProblemKind::kBadStatement:
      return Fill(Tr("la línea %1 no se puede convertir"), {std::to_string(problem.line_number)});
    case ProblemKind::kTooBig:
    case ProblemKind::kNoLines:
    case ProblemKind::kNone:
      break;
  }
  return "";
}

// The figure, then what is told about it.
SizeLineText Told(std::size_t bytes, const std::string& told, bool warning) {
  return {Fill(Tr("Programa: %1 bytes · %2"), {WithThousands(bytes), told}), warning};
}

}  // namespace

SizeLineText ProgramSizeLine(const converter::ProgramSize& main,
                             const converter::ProgramSize& subroutines,
                             const converter::SavedProgramSize& saved) {
  for (const converter::ProgramSize* part : {&main, &subroutines}) {
    if (std::string fault = Fault(part->problem); !fault.empty()) {
      if (part == &subroutines) fault = Fill(Tr("subrutinas: %1"), {fault});
      return Told(saved.bytes, fault, true);
    }
  }
  if (saved.main_reaches_subroutines) {
    return Told(saved.bytes,
                Fill(Tr("el listado principal ha llegado a las subrutinas (línea %1)"),
                     {std::to_string(subroutines.lowest_line)}),
                true);
  }
  if (saved.bytes > converter::kLongestProgram) {
    return Told(saved.bytes,
                Fill(Tr("no cabe en un Spectrum 48K: sobran %1"),
                     {WithThousands(saved.bytes - converter::kLongestProgram)}),
                true);
  }
  return Told(saved.bytes,
              Fill(Tr("libres %1"), {WithThousands(converter::kLongestProgram - saved.bytes)}),
              false);
}

}  // namespace output
